#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/effects/filters/parallel_rows.h"
#include "core/error.h"
#include "core/image/progress.h"
#include "core/io/jpeg_errors.h"
#include "core/io/jpeg_strips.h"
#include "core/io/picture_decoders.h"

namespace lumetta {
namespace {

// From this quality on, color keeps full resolution: halving it would cost more
// than the quality asked for is worth.
constexpr int kFullColorQuality = 90;

// The rows of one MCU: 8 at full color resolution, 16 with color halved.
int McuHeight(int quality) { return quality >= kFullColorQuality ? 8 : 16; }

// Rows [first, first + count) of the picture to encode as a JPEG of their own.
struct Band {
  const Bitmap32* picture;
  int first;
  int count;
  int quality;
  bool restart_every_mcu_row;
};

struct JpegEncoder {
  jpeg_compress_struct cinfo;
  JpegErrorManager errors;
  unsigned char* buffer;
  unsigned long size;
  bool created;
};

// Holds only plain data: libjpeg may longjmp out of it (see jpeg_errors.h).
bool Compress(JpegEncoder* e, const Band* band, RowProgress* progress) {
  if (setjmp(e->errors.jump)) return false;
  jpeg_create_compress(&e->cinfo);
  e->created = true;
  j_compress_ptr cinfo = &e->cinfo;
  jpeg_mem_dest(cinfo, &e->buffer, &e->size);
  cinfo->image_width = static_cast<JDIMENSION>(band->picture->Width());
  cinfo->image_height = static_cast<JDIMENSION>(band->count);
  // A Bitmap32 row as it lies in memory; libjpeg ignores the alpha byte.
  cinfo->in_color_space = JCS_EXT_BGRA;
  cinfo->input_components = 4;
  jpeg_set_defaults(cinfo);
  jpeg_set_quality(cinfo, band->quality, TRUE);
  if (band->quality >= kFullColorQuality) {
    cinfo->comp_info[0].h_samp_factor = 1;
    cinfo->comp_info[0].v_samp_factor = 1;
  }
  if (band->restart_every_mcu_row) cinfo->restart_in_rows = 1;
  jpeg_start_compress(cinfo, TRUE);
  while (cinfo->next_scanline < cinfo->image_height) {
    JSAMPROW rows[16];
    const int y = static_cast<int>(cinfo->next_scanline);
    progress->Row(y);
    const int n = std::min(16, band->count - y);
    for (int i = 0; i < n; ++i) {
      rows[i] = const_cast<JSAMPROW>(
          reinterpret_cast<const JSAMPLE*>(band->picture->Row(band->first + y + i)));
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

using Encoded = std::unique_ptr<JpegEncoder, EncoderDeleter>;

Encoded EncodeBand(const Band& band) {
  Encoded e(new JpegEncoder{});
  InstallJpegErrors(reinterpret_cast<j_common_ptr>(&e->cinfo), &e->errors);
  RowProgress progress(0, band.count);
  if (!Compress(e.get(), &band, &progress)) {
    throw Error(std::string("The JPEG picture could not be made: ") + e->errors.message + ".");
  }
  return e;
}

}  // namespace

// A large picture is encoded in bands of whole MCU rows at once, one a
// thread, and the bands joined at restart markers: the file decodes to the
// same pixels as one encoded in one piece, and costs two bytes an MCU row.
Bytes EncodeJpeg(const Bitmap32& picture, int quality) {
  if (quality < 1 || quality > 100) {
    throw Error("The JPEG quality " + std::to_string(quality) + " is not in the range 1 to 100.");
  }
  if (picture.Empty()) throw Error("An empty picture cannot be saved.");
  const int mcu_height = McuHeight(quality);
  const int mcu_rows = (picture.Height() + mcu_height - 1) / mcu_height;
  const int parts = ParallelParts(mcu_rows, std::int64_t{picture.Width()} * 4 * mcu_height);
  if (parts <= 1) {
    const Encoded whole = EncodeBand({&picture, 0, picture.Height(), quality, false});
    return Bytes(whole->buffer, whole->buffer + whole->size);
  }
  std::vector<Encoded> bands(static_cast<std::size_t>(parts));
  std::vector<JpegStrip> strips(static_cast<std::size_t>(parts));
  RunParts(Writes(), parts, [&](int i) {
    const int first_mcu_row = static_cast<int>(PartBegin(mcu_rows, parts, i));
    const int end_mcu_row = static_cast<int>(PartBegin(mcu_rows, parts, i + 1));
    const int first = first_mcu_row * mcu_height;
    const int end = std::min(end_mcu_row * mcu_height, picture.Height());
    bands[i] = EncodeBand({&picture, first, end - first, quality, true});
    strips[i] = {ByteSpan(bands[i]->buffer, bands[i]->size), end_mcu_row - first_mcu_row};
  });
  return JoinJpegStrips(strips, picture.Height());
}

}  // namespace lumetta
