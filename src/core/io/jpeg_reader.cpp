#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "core/image/progress.h"
#include "core/io/exif_orientation.h"
#include "core/io/file_errors.h"
#include "core/io/jpeg_errors.h"
#include "core/io/picture_decoders.h"

namespace lumetta {
namespace {

// Progressive files may repeat scans without end; real ones use a dozen or so.
constexpr int kMaxScans = 500;

// What opens the APP1 segments a photo's metadata lives in.
constexpr std::string_view kExifHeader{"Exif\0\0", 6};
constexpr std::string_view kXmpHeader{"http://ns.adobe.com/xap/1.0/\0", 29};
// The most a marker segment can hold: each is kept whole.
constexpr unsigned kWholeMarker = 0xFFFF;

struct JpegDecoder {
  jpeg_decompress_struct cinfo;
  JpegErrorManager errors;
  jpeg_progress_mgr progress;
  bool created;
};

void LimitScans(j_common_ptr cinfo) {
  auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (d->input_scan_number > kMaxScans) {
    auto* errors = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    std::snprintf(errors->message, sizeof errors->message, "it has more than %d scans", kMaxScans);
    std::longjmp(errors->jump, 1);
  }
}

// The functions that call libjpeg hold only plain data (see jpeg_errors.h).

bool ReadHeader(JpegDecoder* d, const std::uint8_t* data, std::size_t size) {
  if (setjmp(d->errors.jump)) return false;
  jpeg_create_decompress(&d->cinfo);
  d->created = true;
  d->progress.progress_monitor = LimitScans;
  d->cinfo.progress = &d->progress;
  jpeg_mem_src(&d->cinfo, data, static_cast<unsigned long>(size));
  // EXIF and XMP (APP1) and the ICC profile's chunks (APP2).
  jpeg_save_markers(&d->cinfo, JPEG_APP0 + 1, kWholeMarker);
  jpeg_save_markers(&d->cinfo, JPEG_APP0 + 2, kWholeMarker);
  jpeg_read_header(&d->cinfo, TRUE);
  const bool cmyk = d->cinfo.jpeg_color_space == JCS_CMYK || d->cinfo.jpeg_color_space == JCS_YCCK;
  // Blue, green, red, 255: a Bitmap32 row as it lies in memory, with no pass of our own.
  d->cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
  return true;
}

// libjpeg joins the profile's chunks and checks their numbering; it hands
// back memory of malloc's that the caller frees.
bool ReadIccProfile(JpegDecoder* d, JOCTET** profile, unsigned* size) {
  if (setjmp(d->errors.jump)) return false;
  return jpeg_read_icc_profile(&d->cinfo, profile, size);
}

std::vector<std::uint8_t> IccProfile(JpegDecoder* d) {
  JOCTET* profile = nullptr;
  unsigned size = 0;
  std::vector<std::uint8_t> kept;
  if (ReadIccProfile(d, &profile, &size) && profile) kept.assign(profile, profile + size);
  std::free(profile);
  return kept;
}

// The payload after `header` of the first APP1 segment that starts with it.
std::vector<std::uint8_t> App1Payload(const jpeg_decompress_struct& cinfo,
                                      std::string_view header) {
  for (jpeg_saved_marker_ptr m = cinfo.marker_list; m; m = m->next) {
    if (m->marker != JPEG_APP0 + 1 || m->data_length < header.size()) continue;
    if (std::memcmp(m->data, header.data(), header.size()) != 0) continue;
    return {m->data + header.size(), m->data + m->data_length};
  }
  return {};
}

PhotoMetadata SavedMetadata(JpegDecoder* d) {
  return {App1Payload(d->cinfo, kExifHeader), App1Payload(d->cinfo, kXmpHeader), IccProfile(d)};
}

// Photoshop stores CMYK inverted and says so with an Adobe marker.
void CmykToBgra(const std::uint8_t* s, Color32* d, int w, bool inverted) {
  for (int x = 0; x < w; ++x, s += 4) {
    int c = s[0], m = s[1], y = s[2], k = s[3];
    if (!inverted) {
      c = 255 - c;
      m = 255 - m;
      y = 255 - y;
      k = 255 - k;
    }
    d[x] = MakeColor32((c * k + 127) / 255, (m * k + 127) / 255, (y * k + 127) / 255);
  }
}

bool ReadPixels(JpegDecoder* d, Bitmap32* out, std::uint8_t* cmyk_row, RowProgress* progress) {
  if (setjmp(d->errors.jump)) return false;
  jpeg_start_decompress(&d->cinfo);
  j_decompress_ptr cinfo = &d->cinfo;
  const int w = static_cast<int>(cinfo->output_width);
  while (cinfo->output_scanline < cinfo->output_height) {
    const int y = static_cast<int>(cinfo->output_scanline);
    progress->Row(y);
    if (cmyk_row) {
      JSAMPROW row = cmyk_row;
      jpeg_read_scanlines(cinfo, &row, 1);
      CmykToBgra(cmyk_row, out->Row(y), w, cinfo->saw_Adobe_marker);
    } else {
      // As many rows as libjpeg has ready, straight into the picture.
      JSAMPROW rows[16];
      const int n = std::min<int>(16, static_cast<int>(cinfo->output_height) - y);
      for (int i = 0; i < n; ++i) rows[i] = reinterpret_cast<JSAMPROW>(out->Row(y + i));
      jpeg_read_scanlines(cinfo, rows, static_cast<JDIMENSION>(n));
    }
  }
  jpeg_finish_decompress(cinfo);
  return true;
}

// Every block costs at least one bit, a Huffman DC code: in a sequential
// scan, and in the first DC scan a progressive file has for each component.
// So a file with less than a bit for each block of its smallest component
// cannot hold the picture it declares: libjpeg would fill it with gray for as
// long as the picture is, a bomb. Arithmetic coding can code a block in less.
void CheckCodedSize(const jpeg_decompress_struct& cinfo, std::size_t file_size,
                    const std::string& name) {
  if (cinfo.arith_code) return;
  std::int64_t fewest_blocks = std::numeric_limits<std::int64_t>::max();
  for (int i = 0; i < cinfo.num_components; ++i) {
    const jpeg_component_info& c = cinfo.comp_info[i];
    fewest_blocks = std::min(fewest_blocks, std::int64_t{c.width_in_blocks} * c.height_in_blocks);
  }
  if (static_cast<std::int64_t>(file_size) * 8 < fewest_blocks)
    ThrowCodedDataTooShort(name, "picture");
}

struct DecoderDeleter {
  void operator()(JpegDecoder* d) const {
    if (d->created) jpeg_destroy_decompress(&d->cinfo);
    delete d;
  }
};

}  // namespace

Photo DecodeJpegPhoto(ByteSpan data, const std::string& name, const DecodeLimits& limits) {
  std::unique_ptr<JpegDecoder, DecoderDeleter> d(new JpegDecoder{});
  InstallJpegErrors(reinterpret_cast<j_common_ptr>(&d->cinfo), &d->errors);
  auto fail = [&] {
    ThrowDamaged(name,
                 std::string("it is not a readable JPEG picture (") + d->errors.message + ")");
  };
  if (!ReadHeader(d.get(), data.data(), data.size())) fail();
  const jpeg_decompress_struct& cinfo = d->cinfo;
  CheckDeclaredSize(name, cinfo.image_width, cinfo.image_height, limits.max_pixels);
  CheckCodedSize(cinfo, data.size(), name);
  // Progressive files keep every coefficient (2 bytes each, up to 4 components
  // at full size) until the end; more than that is no picture.
  const std::int64_t pixels = std::int64_t{cinfo.image_width} * cinfo.image_height;
  d->cinfo.mem->max_memory_to_use = static_cast<long>(pixels * 12 + (64 << 20));

  Bitmap32 picture(static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height));
  std::vector<std::uint8_t> cmyk_row;
  if (cinfo.out_color_space == JCS_CMYK) cmyk_row.resize(std::size_t{cinfo.image_width} * 4);
  PhotoMetadata metadata = SavedMetadata(d.get());
  RowProgress progress(0, picture.Height());
  if (!ReadPixels(d.get(), &picture, cmyk_row.empty() ? nullptr : cmyk_row.data(), &progress))
    fail();
  const int orientation = ExifOrientation(metadata.exif);
  return {TurnUpright(std::move(picture), orientation), std::move(metadata)};
}

Bitmap32 DecodeJpeg(ByteSpan data, const std::string& name, const DecodeLimits& limits) {
  return DecodeJpegPhoto(data, name, limits).picture;
}

}  // namespace lumetta
