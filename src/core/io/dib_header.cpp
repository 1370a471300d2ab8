/*
 * Parses the header, colour masks and palette at the start of a device-independent bitmap into a
 * DibInfo. ReadDibInfo reads either the 12-byte core header or a longer header copied into a
 * zero-padded buffer, so short OS/2 and Windows variants go through the same field reads. It then
 * checks the sizes, runs CheckDepthAndCompression, takes or defaults the masks, and reads or skips
 * the palette. The header_size it returns is the number of bytes consumed by header, masks and
 * palette together. Any inconsistency ends in ThrowDamaged with the file name.
 */
#include <algorithm>
#include <cstring>

#include "core/io/byte_reader.h"
#include "core/io/dib.h"

namespace lumetta {
namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;  // the oldest header: 16-bit sizes, 3-byte palette
constexpr std::uint32_t kInfoHeaderSize = 40;

// Fills masks[0] onward in stream order; a count of 4 also fills masks[3], which SetDefaultMasks
// uses as the top-byte mask for 32-bit pixels.
void ReadMasks(DibInfo& info, ByteReader& r, int count) {
  for (int i = 0; i < count; ++i) info.masks[i] = r.U32();
}

// Sixteen bits get five bits per channel, with the first mask covering bits 10 to 14; other depths
// get one byte per channel, and only 32 bits also get masks[3].
void SetDefaultMasks(DibInfo& info) {
  if (info.bit_count == 16) {
    info.masks[0] = 0x7C00;
    info.masks[1] = 0x03E0;
    info.masks[2] = 0x001F;
  } else {
    info.masks[0] = 0xFF0000;
    info.masks[1] = 0x00FF00;
    info.masks[2] = 0x0000FF;
    if (info.bit_count == 32) info.masks[3] = 0xFF000000u;
  }
}

// RGB fits any of the six depths, RLE8 only 8 bits, RLE4 only 4 bits, and bit fields only 16 or 32
// bits. A known compression on the wrong depth breaks out of the switch to the second error, while
// an unknown one throws in the default case.
void CheckDepthAndCompression(const DibInfo& info, const std::string& name) {
  const int bits = info.bit_count;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    ThrowDamaged(name, std::to_string(bits) + " bits per pixel is not a bitmap depth");
  }
  switch (info.compression) {
    case kDibRgb:
      return;
    case kDibRle8:
      if (bits == 8) return;
      break;
    case kDibRle4:
      if (bits == 4) return;
      break;
    case kDibBitfields:
    case kDibAlphaBitfields:
      if (bits == 16 || bits == 32) return;
      break;
    default:
      ThrowDamaged(name, "its compression (" + std::to_string(info.compression) +
                             ") is not one this program reads");
  }
  ThrowDamaged(name, "its compression (" + std::to_string(info.compression) + ") does not fit " +
                         std::to_string(bits) + " bits per pixel");
}

}  // namespace

DibInfo ReadDibInfo(ByteSpan dib, const std::string& name) {
  ByteReader r(dib, name);
  DibInfo info;
  const std::uint32_t header_size = r.U32();
  std::int64_t height;
  int palette_entry_size = 4;
  if (header_size == kCoreHeaderSize) {
    info.width = r.U16();
    height = r.U16();
    r.U16();  // planes
    info.bit_count = r.U16();
    // Core palette entries have three bytes, with no fourth byte to skip.
    palette_entry_size = 3;
  } else if (header_size >= 16 && header_size <= 1024) {
    // The Windows headers (40, 52, 56, 108, 124 bytes) and the OS/2 2.x header
    // (16 to 64 bytes) share their start; fields a short header lacks are zero.
    ByteSpan fields = r.Bytes(header_size - 4);
    // A 16-byte OS/2 header leaves everything after bit_count zero, so its compression reads as
    // RGB and its colour count as 0.
    std::uint8_t padded[kInfoHeaderSize + 16] = {};
    std::memcpy(padded, fields.data(), std::min<std::size_t>(fields.size(), sizeof padded));
    ByteReader h({padded, sizeof padded}, name);
    info.width = h.I32();
    height = h.I32();
    h.U16();  // planes
    info.bit_count = h.U16();
    info.compression = h.U32();
    h.Skip(12);  // image size, resolution
    const std::uint32_t colors_used = h.U32();
    h.U32();  // important colors
    if (colors_used > 0) {
      // For example, 4 bits with 17 colours throws, since only 16 indexes exist.
      if (info.bit_count <= 8 && colors_used > (1u << info.bit_count)) {
        ThrowDamaged(name, "its palette has " + std::to_string(colors_used) +
                               " colors, more than " + std::to_string(info.bit_count) +
                               " bits per pixel can use");
      }
      // The cap only matters for deeper pixels, whose palette is skipped rather than stored.
      info.palette_count = static_cast<int>(std::min<std::uint32_t>(colors_used, 1u << 16));
    }
    // OS/2 2.x headers (16 to 64 bytes) number their compressions differently
    // (3 is Huffman coding, not bit fields) and hold no masks.
    const bool os2 = header_size != kInfoHeaderSize && (header_size < 52 || header_size == 64);
    if (os2 && info.compression >= kDibBitfields) {
      ThrowDamaged(name, "it uses an OS/2 compression this program does not read");
    }
    if (!os2 && header_size >= 52) {
      // The masks follow the 36 field bytes of the 40-byte part; the size word was already read,
      // so they start at offset 36 of fields.
      ByteReader masks(fields.subspan(36), name);
      // A 52-byte header holds three masks, 56 bytes or more add the fourth.
      ReadMasks(info, masks, header_size >= 56 ? 4 : 3);
    }
  } else {
    ThrowDamaged(name, "its header size (" + std::to_string(header_size) +
                           " bytes) is not that of a bitmap");
  }
  if (info.width < 0) ThrowDamaged(name, "its width is negative");
  info.top_down = height < 0;
  if (height < 0) height = -height;
  // Negating first and checking afterwards catches -2147483648, which becomes 2147483648 and does
  // not fit an int.
  if (height > INT32_MAX) ThrowDamaged(name, "its height is out of range");
  info.height = static_cast<int>(height);
  CheckDepthAndCompression(info, name);

  const bool bitfields =
      info.compression == kDibBitfields || info.compression == kDibAlphaBitfields;
  // Only a plain 40-byte header keeps its bit-field masks after the header in the main stream, so
  // r must pass them before the palette; longer Windows headers filled them at 102, and OS/2
  // headers with bit fields threw at 98.
  if (bitfields && header_size == kInfoHeaderSize) {
    ReadMasks(info, r, info.compression == kDibAlphaBitfields ? 4 : 3);
  } else if (!bitfields) {
    SetDefaultMasks(info);
  }

  // Deeper pixels may still come with a palette (a hint for 256-color screens): skip it.
  int stored_entries = info.palette_count;
  if (info.bit_count <= 8) {
    // A count of 0 means a full palette, for example 256 entries for 8 bits.
    if (stored_entries == 0) stored_entries = 1 << info.bit_count;
    info.palette_count = stored_entries;
    for (int i = 0; i < stored_entries; ++i) {
      // Entries are stored blue, green, red, which is why the bytes are read in that order.
      const std::uint8_t b = r.U8(), g = r.U8(), red = r.U8();
      if (palette_entry_size == 4) r.U8();
      info.palette[i] = MakeColor32(red, g, b);
    }
  } else {
    // The count was capped at 65536 above, so this skip stays bounded.
    r.Skip(static_cast<std::size_t>(stored_entries) * palette_entry_size);
    info.palette_count = 0;
  }
  info.header_size = r.Position();
  return info;
}

}  // namespace lumetta
