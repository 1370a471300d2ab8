#include "core/io/byte_reader.h"
#include "core/io/dib.h"
#include "core/io/picture_decoders.h"

namespace lumetta {

Bitmap32 DecodeBmp(ByteSpan data, const std::string& name, const DecodeLimits& limits) {
  constexpr std::size_t kFileHeaderSize = 14;
  ByteReader r(data, name);
  if (data.size() < 2 || data[0] != 'B' || data[1] != 'M') {
    ThrowDamaged(name, "it is not a BMP picture");
  }
  r.Skip(10);
  const std::uint32_t bits_offset = r.U32();
  const DibInfo info = ReadDibInfo(data.subspan(kFileHeaderSize), name);
  // The offset in the file header is where the pixels are; 0 (from careless
  // writers) means right after the palette.
  std::size_t bits_start = kFileHeaderSize + info.header_size;
  if (bits_offset != 0) {
    if (bits_offset > data.size()) ThrowDamaged(name, "its pixels lie beyond the end of the file");
    bits_start = bits_offset;
  }
  Bitmap32 picture = DecodeDibBits(info, data.subspan(bits_start), name, DibAlpha::kKeep, limits);
  // Only 32-bit pixels carry alpha; what compressed rows skip is drawn black.
  if (info.bit_count != 32) picture.ResetAlpha();
  return picture;
}

}  // namespace lumetta
