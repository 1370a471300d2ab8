/*
 * Turns the pixel rows of a DIB into a Bitmap32 once ReadDibInfo has parsed its header.
 * DecodeDibBits checks the declared size against the limits and that the bits cover the rows, then
 * picks a path by depth: RLE bits go to DecodeDibRle, palette depths to DecodeIndexedRow, 24-bit
 * rows are unpacked directly, 32-bit rows already in Bitmap32's byte order are copied, and other
 * masked layouts go through Channel scaling. Rows are stored bottom-up unless top_down, so source
 * row i lands on row height - 1 - i. DecodePackedDib does the same with the bits right after the
 * header.
 */
#include <algorithm>
#include <cstring>

#include "core/image/progress.h"
#include "core/io/dib.h"
#include "core/io/file_errors.h"

namespace lumetta {
namespace {

// One color mask: the value's bits and the factor that stretches them to 0..255.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint64_t max = 0;

  // The shift is the position of the mask's lowest set bit, and max is the mask shifted down by
  // it; a zero mask leaves max 0, so Scale gives 0.
  explicit Channel(std::uint32_t m) : mask(m) {
    if (!m) return;
    while (!((m >> shift) & 1u)) ++shift;
    max = m >> shift;
  }
  std::uint32_t Scale(std::uint32_t pixel) const {
    if (!max) return 0;
    const std::uint64_t v = (pixel & mask) >> shift;
    // Rounds to the nearest of 0..255: a field 0x7C00 has shift 10 and max 31, so a value of 16
    // gives (4080 + 15) / 31 = 132.
    return static_cast<std::uint32_t>((v * 255 + max / 2) / max);
  }
};

[[noreturn]] void BadIndex(const std::string& name, int index, int count) {
  ThrowDamaged(name, "a pixel uses color " + std::to_string(index) + " of a palette of " +
                         std::to_string(count));
}

void DecodeIndexedRow(const DibInfo& info, const std::uint8_t* s, Color32* d,
                      const std::string& name) {
  const int w = info.width;
  const Color32* palette = info.palette.data();
  // The palette array holds 256 entries, so an index read before the check stays inside it; the
  // row is decoded first and its largest index is checked once at the end.
  int highest = 0;
  switch (info.bit_count) {
    case 1:
      for (int x = 0; x < w; ++x) {
        // The leftmost pixel is the byte's highest bit; at 4 bits it is the high nibble.
        const int i = (s[x >> 3] >> (7 - (x & 7))) & 1;
        highest = std::max(highest, i);
        d[x] = palette[i];
      }
      break;
    case 4:
      for (int x = 0; x < w; ++x) {
        const int i = (x & 1) ? s[x >> 1] & 15 : s[x >> 1] >> 4;
        highest = std::max(highest, i);
        d[x] = palette[i];
      }
      break;
    default:
      for (int x = 0; x < w; ++x) {
        highest = std::max<int>(highest, s[x]);
        d[x] = palette[s[x]];
      }
  }
  // Any index at or beyond the entries the DIB declares makes the whole file damaged.
  if (highest >= info.palette_count) BadIndex(name, highest, info.palette_count);
}

void DecodeMaskedRows(const DibInfo& info, const std::uint8_t* bits, std::int64_t stride,
                      DibAlpha alpha, Bitmap32& out, RowProgress& progress) {
  const Channel red(info.masks[0]), green(info.masks[1]), blue(info.masks[2]);
  // With kOpaque the alpha mask is dropped, so every pixel gets 255.
  const Channel opacity(alpha == DibAlpha::kKeep ? info.masks[3] : 0);
  const int bytes = info.bit_count / 8;
  for (int i = 0; i < info.height; ++i) {
    progress.Row(i);
    const std::uint8_t* s = bits + i * stride;
    Color32* d = out.Row(info.top_down ? i : info.height - 1 - i);
    for (int x = 0; x < info.width; ++x, s += bytes) {
      // A 16-bit pixel is two little-endian bytes; any other depth here is read as four.
      const std::uint32_t p = bytes == 2
                                  ? std::uint32_t{s[0]} | std::uint32_t{s[1]} << 8
                                  : std::uint32_t{s[0]} | std::uint32_t{s[1]} << 8 |
                                        std::uint32_t{s[2]} << 16 | std::uint32_t{s[3]} << 24;
      const std::uint32_t a = opacity.mask ? opacity.Scale(p) : 255;
      d[x] = MakeColor32(red.Scale(p), green.Scale(p), blue.Scale(p), a);
    }
  }
}

bool IsPlainBgra(const DibInfo& info) {
  return info.bit_count == 32 && info.masks[0] == 0xFF0000 && info.masks[1] == 0xFF00 &&
         info.masks[2] == 0xFF;
}

}  // namespace

Bitmap32 DecodeDibBits(const DibInfo& info, ByteSpan bits, const std::string& name, DibAlpha alpha,
                       const DecodeLimits& limits) {
  // Checked before the picture is allocated, so an oversized declared size fails without taking
  // memory.
  CheckDeclaredSize(name, info.width, info.height, limits.max_pixels);
  const bool rle = info.compression == kDibRle8 || info.compression == kDibRle4;
  // A run, RLE8 or RLE4, is two bytes for at most 255 pixels; a literal pixel
  // takes a byte or half of one, and moves and line ends skip pixels (left
  // transparent) instead of describing them.
  if (rle)
    CheckCodedDataCovers(name, "picture", info.width, info.height,
                         static_cast<std::int64_t>(bits.size()), 16, 255);
  const std::int64_t stride = info.Stride();
  if (!rle) {
    // The last row needs no padding; some writers leave it out.
    const std::int64_t needed =
        stride * (info.height - 1) + (std::int64_t{info.width} * info.bit_count + 7) / 8;
    if (static_cast<std::int64_t>(bits.size()) < needed) {
      ThrowDamaged(name, "the file ends before the last row of pixels");
    }
  }
  Bitmap32 out(info.width, info.height);
  if (rle) {
    DecodeDibRle(info, bits, name, out);
    return out;
  }
  const std::uint8_t* data = bits.data();
  RowProgress progress(0, info.height);
  if (info.bit_count <= 8) {
    for (int i = 0; i < info.height; ++i) {
      progress.Row(i);
      DecodeIndexedRow(info, data + i * stride, out.Row(info.top_down ? i : info.height - 1 - i),
                       name);
    }
  } else if (info.bit_count == 24) {
    for (int i = 0; i < info.height; ++i) {
      progress.Row(i);
      const std::uint8_t* s = data + i * stride;
      Color32* d = out.Row(info.top_down ? i : info.height - 1 - i);
      for (int x = 0; x < info.width; ++x, s += 3) d[x] = MakeColor32(s[2], s[1], s[0]);
    }
  } else if (IsPlainBgra(info) &&
             (info.masks[3] == 0xFF000000u || alpha == DibAlpha::kOpaque || info.masks[3] == 0)) {
    // The layout of Bitmap32 itself: rows copy as they are.
    const bool keep = alpha == DibAlpha::kKeep && info.masks[3] != 0;
    for (int i = 0; i < info.height; ++i) {
      progress.Row(i);
      Color32* d = out.Row(info.top_down ? i : info.height - 1 - i);
      std::memcpy(d, data + i * stride, static_cast<std::size_t>(info.width) * 4);
      if (!keep) {
        for (int x = 0; x < info.width; ++x) d[x] |= 0xFF000000u;
      }
    }
  } else {
    // Other masks, or an alpha mask other than 0xFF000000 that is kept, are decoded pixel by pixel
    // through Channel.
    DecodeMaskedRows(info, data, stride, alpha, out, progress);
  }
  return out;
}

Bitmap32 DecodePackedDib(ByteSpan dib, const std::string& name, DibAlpha alpha,
                         const DecodeLimits& limits) {
  const DibInfo info = ReadDibInfo(dib, name);
  // header_size covers the header, masks and palette as stored, so the bits start right after
  // them.
  return DecodeDibBits(info, dib.subspan(info.header_size), name, alpha, limits);
}

}  // namespace lumetta
