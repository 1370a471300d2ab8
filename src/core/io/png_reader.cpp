#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/image/progress.h"
#include "core/io/file_errors.h"
#include "core/io/flatten_alpha.h"
#include "core/io/picture_decoders.h"

namespace lumetta {
namespace {

struct PngSource {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
};

struct PngDecoder {
  png_structp png = nullptr;
  png_infop info = nullptr;
  PngSource source{};
  char message[200] = "";
  bool has_alpha = false;
  // The bytes of one row as the file stores them, before any widening.
  std::size_t file_row_bytes = 0;
  // 7 for an interlaced file, else 1.
  int passes = 1;
  // How libpng leaves each row in the picture's memory, before our own pass.
  enum Layout { kBgra, kPaletteIndexes, kRgb } layout = kBgra;
  ~PngDecoder() { png_destroy_read_struct(&png, &info, nullptr); }
};

// libpng calls these from its own frames: they longjmp (through png_error) and never throw.
void OnError(png_structp png, png_const_charp text) {
  auto* d = static_cast<PngDecoder*>(png_get_error_ptr(png));
  std::snprintf(d->message, sizeof d->message, "%s", text);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep out, png_size_t n) {
  PngSource& s = static_cast<PngDecoder*>(png_get_io_ptr(png))->source;
  if (n > s.size - s.pos) png_error(png, "the file ends too early");
  std::memcpy(out, s.data + s.pos, n);
  s.pos += n;
}

// The functions that call libpng hold only plain data: libpng leaves them by
// longjmp, which must skip no destructor.

bool ReadHeader(PngDecoder* d) {
  if (setjmp(png_jmpbuf(d->png))) return false;
  png_structp png = d->png;
  png_infop info = d->info;
  png_read_info(png, info);
  d->file_row_bytes = png_get_rowbytes(png, info);
  const int color_type = png_get_color_type(png, info);
  d->has_alpha = (color_type & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
  d->passes = png_set_interlace_handling(png);
  if (color_type == PNG_COLOR_TYPE_PALETTE) {
    // One byte per index; ExpandPalette checks them (libpng would draw a bad one black).
    d->layout = PngDecoder::kPaletteIndexes;
    png_set_packing(png);
    png_read_update_info(png, info);
    return true;
  }
  if (color_type == PNG_COLOR_TYPE_RGB && png_get_bit_depth(png, info) == 8 && !d->has_alpha) {
    // The usual photo: plain rows, widened by ExpandRgb faster than libpng's
    // own reordering and filler would.
    d->layout = PngDecoder::kRgb;
    png_read_update_info(png, info);
    return true;
  }
  // Every other kind of PNG becomes 8-bit blue, green, red, alpha: a Bitmap32 row.
  if (color_type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) {
    png_set_expand_gray_1_2_4_to_8(png);
  }
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (png_get_bit_depth(png, info) == 16) png_set_scale_16(png);
  if (!(color_type & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
  png_set_bgr(png);
  if (!d->has_alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  return true;
}

// What png_read_image does, a row at a time so that the progress is told.
bool ReadRows(PngDecoder* d, png_bytepp rows, std::uint32_t height, RowProgress* progress) {
  if (setjmp(png_jmpbuf(d->png))) return false;
  for (int pass = 0; pass < d->passes; ++pass)
    for (std::uint32_t y = 0; y < height; ++y) {
      progress->Row(std::int64_t{pass} * height + y);
      png_read_row(d->png, rows[y], nullptr);
    }
  png_read_end(d->png, nullptr);
  return true;
}

// Widens the red, green, blue bytes that lie in the second part of each row
// (from byte `w` on) into the row's pixels. Going from the left, a pixel is
// never written over bytes not yet read: pixel x ends at byte 4x + 3, the
// next pixel's bytes start at w + 3x + 3.
void ExpandRgb(Bitmap32& picture) {
  const int w = picture.Width();
  for (int y = 0; y < picture.Height(); ++y) {
    Color32* row = picture.Row(y);
    const std::uint8_t* s = reinterpret_cast<const std::uint8_t*>(row) + w;
    for (int x = 0; x < w; ++x, s += 3) row[x] = MakeColor32(s[0], s[1], s[2]);
  }
}

// Builds the colors of a palette picture (already drawn onto black) from
// its bytes of indexes, which lie at the start of each row. Going from the
// right end, a color is never written over an index not yet read.
void ExpandPalette(png_structp png, png_infop info, Bitmap32& picture, const std::string& name) {
  png_colorp colors = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &colors, &count);
  png_bytep alphas = nullptr;
  int alpha_count = 0;
  png_get_tRNS(png, info, &alphas, &alpha_count, nullptr);
  Color32 table[256];
  for (int i = 0; i < count; ++i) {
    const std::uint32_t a = i < alpha_count ? alphas[i] : 255;
    table[i] = FlattenOntoBlack(MakeColor32(colors[i].red, colors[i].green, colors[i].blue, a));
  }
  const int w = picture.Width();
  for (int y = 0; y < picture.Height(); ++y) {
    Color32* row = picture.Row(y);
    const std::uint8_t* index = reinterpret_cast<const std::uint8_t*>(row);
    int highest = 0;
    for (int x = w - 1; x >= 0; --x) {
      const int i = index[x];
      highest = std::max(highest, i);
      row[x] = table[i & 0xFF];
    }
    if (highest >= count) {
      ThrowDamaged(name, "a pixel uses color " + std::to_string(highest) + " of a palette of " +
                             std::to_string(count));
    }
  }
}

// What a walk over the chunks finds before libpng reads any: libpng
// allocates a chunk's claimed length before reading it, so a damaged length
// would cost gigabytes before the file is found to end.
struct ChunkScan {
  std::uint64_t compressed_bytes = 0;  // in the IDAT chunks
  bool cut_short = false;              // a chunk claims more than the file has
};

ChunkScan ScanChunks(ByteSpan data) {
  ChunkScan scan;
  std::size_t at = 8;
  while (data.size() - at >= 8) {
    const std::uint32_t length = std::uint32_t{data[at]} << 24 | std::uint32_t{data[at + 1]} << 16 |
                                 std::uint32_t{data[at + 2]} << 8 | data[at + 3];
    const bool end = std::memcmp(data.data() + at + 4, "IEND", 4) == 0;
    if (std::uint64_t{length} + 4 > data.size() - at - 8) {
      scan.cut_short = true;
      return scan;
    }
    if (std::memcmp(data.data() + at + 4, "IDAT", 4) == 0) scan.compressed_bytes += length;
    if (end) return scan;
    at += 12 + std::size_t{length};
  }
  scan.cut_short = true;
  return scan;
}

// Deflate cannot expand data by more than about 1032 to 1, so a file whose
// compressed rows are far too short for the size it declares is refused
// before its picture is allocated, not after decoding a bomb.
void CheckCompressedSize(const ChunkScan& scan, const PngDecoder& d, std::uint32_t h,
                         const std::string& name) {
  constexpr std::uint64_t kMostDeflateExpands = 1032, kStreamOverhead = 64;
  const std::uint64_t rows = std::uint64_t{h} * (d.file_row_bytes + 1);
  if (scan.compressed_bytes * kMostDeflateExpands + kStreamOverhead < rows)
    ThrowCodedDataTooShort(name, "picture");
}

// No ancillary chunk larger than the file itself is allocated, and no end of
// small ones is kept.
void LimitMemory(png_structp png, std::size_t file_size) {
  png_set_chunk_malloc_max(png, std::max<std::size_t>(file_size, 1));
  png_set_chunk_cache_max(png, 1000);
}

}  // namespace

Bitmap32 DecodePng(ByteSpan data, const std::string& name, const DecodeLimits& limits) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (data.size() < 8 || std::memcmp(data.data(), kSignature, 8) != 0) {
    ThrowDamaged(name, "it is not a PNG picture");
  }
  const ChunkScan scan = ScanChunks(data);
  if (scan.cut_short)
    ThrowDamaged(name, "it is not a readable PNG picture (the file ends too early)");
  auto d = std::make_unique<PngDecoder>();
  d->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, d.get(), OnError, OnWarning);
  if (d->png) d->info = png_create_info_struct(d->png);
  if (!d->info) ThrowDamaged(name, "there is not enough memory to read it");
  d->source = {data.data(), data.size(), 0};
  png_set_read_fn(d->png, d.get(), ReadFromMemory);
  LimitMemory(d->png, data.size());
  auto fail = [&] {
    ThrowDamaged(name, std::string("it is not a readable PNG picture (") + d->message + ")");
  };
  if (!ReadHeader(d.get())) fail();

  const std::uint32_t w = png_get_image_width(d->png, d->info);
  const std::uint32_t h = png_get_image_height(d->png, d->info);
  CheckDeclaredSize(name, w, h, limits.max_pixels);
  CheckCompressedSize(scan, *d, h, name);
  static constexpr std::size_t kBytesPerPixel[] = {4, 1, 3};
  static constexpr std::size_t kRowOffset[] = {0, 0, 1};  // in pixels
  if (png_get_rowbytes(d->png, d->info) != std::size_t{w} * kBytesPerPixel[d->layout]) fail();
  Bitmap32 picture(static_cast<int>(w), static_cast<int>(h));
  std::vector<png_bytep> rows(h);
  for (std::uint32_t y = 0; y < h; ++y) {
    rows[y] =
        reinterpret_cast<png_bytep>(picture.Row(static_cast<int>(y))) + kRowOffset[d->layout] * w;
  }
  RowProgress progress(0, std::int64_t{d->passes} * h);
  if (!ReadRows(d.get(), rows.data(), h, &progress)) fail();
  if (d->layout == PngDecoder::kPaletteIndexes) {
    ExpandPalette(d->png, d->info, picture, name);
  } else if (d->layout == PngDecoder::kRgb) {
    ExpandRgb(picture);
  } else if (d->has_alpha) {
    FlattenOntoBlack(picture);
  }
  return picture;
}

}  // namespace lumetta
