#include "core/effects/tint.h"

#include <array>
#include <cstdint>

#include "core/effects/brightness_contrast.h"
#include "core/image/rounding.h"

namespace lumetta {

void Tint(Picture24& picture, WinColor color) {
  const double red = color & 0xFF, green = (color >> 8) & 0xFF, blue = (color >> 16) & 0xFF;
  // A pixel's result depends only on its channel sum, so the 766 possible
  // results are worked out once, each exactly as the per-pixel rule does.
  std::array<std::array<std::uint8_t, 3>, 766> by_sum{};
  for (int s = 0; s <= 765; ++s) {
    const double x = s / 765.0;
    by_sum[static_cast<std::size_t>(s)] = {
        static_cast<std::uint8_t>(ClampChannel(Round(blue * x))),
        static_cast<std::uint8_t>(ClampChannel(Round(green * x))),
        static_cast<std::uint8_t>(ClampChannel(Round(red * x)))};
  }
  const std::int64_t count = std::int64_t{picture.Width()} * picture.Height();
  std::uint8_t* p = picture.Bits();
  for (std::int64_t i = 0; i < count; ++i, p += 3) {
    const auto& out = by_sum[static_cast<std::size_t>(p[0] + p[1] + p[2])];
    p[0] = out[0];
    p[1] = out[1];
    p[2] = out[2];
  }
}

}  // namespace lumetta
