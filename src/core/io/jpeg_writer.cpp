#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/error.h"
#include "core/image/progress.h"
#include "core/io/jpeg_errors.h"
#include "core/io/picture_decoders.h"

namespace lumetta {
namespace {

// From this quality on, color keeps full resolution: halving it would cost more
// than the quality asked for is worth.
constexpr int kFullColorQuality = 90;

struct JpegEncoder {
  jpeg_compress_struct cinfo;
  JpegErrorManager errors;
  unsigned char* buffer;
  unsigned long size;
  bool created;
};

// Holds only plain data: libjpeg may longjmp out of it (see jpeg_errors.h).
bool Compress(JpegEncoder* e, const Bitmap32* picture, int quality, RowProgress* progress) {
  if (setjmp(e->errors.jump)) return false;
  jpeg_create_compress(&e->cinfo);
  e->created = true;
  j_compress_ptr cinfo = &e->cinfo;
  jpeg_mem_dest(cinfo, &e->buffer, &e->size);
  cinfo->image_width = static_cast<JDIMENSION>(picture->Width());
  cinfo->image_height = static_cast<JDIMENSION>(picture->Height());
  // A Bitmap32 row as it lies in memory; libjpeg ignores the alpha byte.
  cinfo->in_color_space = JCS_EXT_BGRA;
  cinfo->input_components = 4;
  jpeg_set_defaults(cinfo);
  jpeg_set_quality(cinfo, quality, TRUE);
  if (quality >= kFullColorQuality) {
    cinfo->comp_info[0].h_samp_factor = 1;
    cinfo->comp_info[0].v_samp_factor = 1;
  }
  jpeg_start_compress(cinfo, TRUE);
  while (cinfo->next_scanline < cinfo->image_height) {
    JSAMPROW rows[16];
    const int y = static_cast<int>(cinfo->next_scanline);
    progress->Row(y);
    const int n = std::min(16, picture->Height() - y);
    for (int i = 0; i < n; ++i) {
      rows[i] = const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE*>(picture->Row(y + i)));
    }
    jpeg_write_scanlines(cinfo, rows, static_cast<JDIMENSION>(n));
  }
  jpeg_finish_compress(cinfo);
  return true;
}

struct EncoderDeleter {
  void operator()(JpegEncoder* e) const {
    if (e->created) jpeg_destroy_compress(&e->cinfo);
    std::free(e->buffer);
    delete e;
  }
};

}  // namespace

Bytes EncodeJpeg(const Bitmap32& picture, int quality) {
  if (quality < 1 || quality > 100) {
    throw Error("The JPEG quality " + std::to_string(quality) + " is not in the range 1 to 100.");
  }
  if (picture.Empty()) throw Error("An empty picture cannot be saved.");
  std::unique_ptr<JpegEncoder, EncoderDeleter> e(new JpegEncoder{});
  InstallJpegErrors(reinterpret_cast<j_common_ptr>(&e->cinfo), &e->errors);
  RowProgress progress(0, picture.Height());
  if (!Compress(e.get(), &picture, quality, &progress)) {
    throw Error(std::string("The JPEG picture could not be made: ") + e->errors.message + ".");
  }
  return Bytes(e->buffer, e->buffer + e->size);
}

}  // namespace lumetta
