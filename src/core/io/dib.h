#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/image/bitmap32.h"
#include "core/io/picture_decoders.h"

namespace lumetta {

// Device-independent bitmaps: the part of a BMP file after its file header,
// which icons and metafiles carry as well. Header, optional color masks and
// palette, then the pixel rows ("bits").

enum DibCompression : std::uint32_t {
  kDibRgb = 0,
  kDibRle8 = 1,
  kDibRle4 = 2,
  kDibBitfields = 3,
  kDibAlphaBitfields = 6,
};

struct DibInfo {
  int width = 0;
  int height = 0;
  bool top_down = false;
  int bit_count = 0;
  std::uint32_t compression = kDibRgb;
  std::uint32_t masks[4] = {};  // red, green, blue, alpha (0: none)
  int palette_count = 0;        // the entries the pixels may use
  std::array<Color32, 256> palette{};
  // Header, masks and the palette as stored: where the bits of a packed DIB begin.
  std::size_t header_size = 0;
  // The bytes between rows' starts, and the bytes the uncompressed bits take.
  std::int64_t Stride() const { return (std::int64_t{width} * bit_count + 31) / 32 * 4; }
  std::int64_t BitsSize() const { return Stride() * height; }
};

// Reads the header, masks and palette at the start of `dib`. Checks that the
// size, depth and compression make sense (not yet that the bits are all there).
DibInfo ReadDibInfo(ByteSpan dib, const std::string& name);

// What becomes of a 32-bit DIB's fourth byte: the alpha of a BMP file, padding
// in a metafile.
enum class DibAlpha { kKeep, kOpaque };

// Decodes the bits into a new picture. Pixels a compressed DIB skips stay
// transparent black; every other pixel of a DIB below 32 bits is opaque.
Bitmap32 DecodeDibBits(const DibInfo& info, ByteSpan bits, const std::string& name, DibAlpha alpha,
                       const DecodeLimits& limits);

// A DIB whose bits follow its palette, as icons and WMF records store it.
Bitmap32 DecodePackedDib(ByteSpan dib, const std::string& name, DibAlpha alpha,
                         const DecodeLimits& limits);

// RLE8 and RLE4 bits (dib_rle.cpp), into `out` already of the DIB's size.
void DecodeDibRle(const DibInfo& info, ByteSpan bits, const std::string& name, Bitmap32& out);

}  // namespace lumetta
