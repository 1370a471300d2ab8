#include <cstring>

#include "core/error.h"
#include "core/io/picture_decoders.h"

namespace lumetta {
namespace {

void Put16(std::uint8_t*& p, std::uint32_t v) {
  *p++ = static_cast<std::uint8_t>(v);
  *p++ = static_cast<std::uint8_t>(v >> 8);
}
void Put32(std::uint8_t*& p, std::uint32_t v) {
  Put16(p, v & 0xFFFF);
  Put16(p, v >> 16);
}

}  // namespace

Bytes EncodeBmp32(const Bitmap32& picture) {
  if (picture.Empty()) throw Error("An empty picture cannot be saved.");
  constexpr std::uint32_t kHeaders = 14 + 40;
  constexpr std::uint32_t kPixelsPerMeter = 3780;  // 96 dots per inch
  const std::uint64_t row_bytes = std::uint64_t{static_cast<std::uint32_t>(picture.Width())} * 4;
  const std::uint64_t image_bytes = row_bytes * static_cast<std::uint32_t>(picture.Height());
  // 30000 x 30000 pixels of 4 bytes still fit the 32-bit size fields.
  Bytes out(kHeaders + image_bytes);
  std::uint8_t* p = out.data();
  *p++ = 'B';
  *p++ = 'M';
  Put32(p, static_cast<std::uint32_t>(out.size()));
  Put32(p, 0);
  Put32(p, kHeaders);
  Put32(p, 40);
  Put32(p, static_cast<std::uint32_t>(picture.Width()));
  Put32(p, static_cast<std::uint32_t>(picture.Height()));  // positive: bottom-up
  Put16(p, 1);
  Put16(p, 32);
  Put32(p, 0);  // uncompressed
  Put32(p, static_cast<std::uint32_t>(image_bytes));
  Put32(p, kPixelsPerMeter);
  Put32(p, kPixelsPerMeter);
  Put32(p, 0);
  Put32(p, 0);
  // In memory a Bitmap32 pixel is already blue, green, red, alpha.
  for (int y = picture.Height() - 1; y >= 0; --y, p += row_bytes) {
    std::memcpy(p, picture.Row(y), row_bytes);
  }
  return out;
}

}  // namespace lumetta
