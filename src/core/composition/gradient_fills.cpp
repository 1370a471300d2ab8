#include <cstring>

#include "core/composition/fills.h"
#include "core/image/rounding.h"

namespace lumetta {
namespace {

// Blue, green, red: the byte order of a Picture24 pixel, and of a
// window-system color read from its top byte down.
struct Bgr {
  int b, g, r;
};

Bgr ChannelsOf(WinColor c) {
  return {static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF),
          static_cast<int>(c & 0xFF)};
}

// c1 moved `fraction` of the way towards c2, as c1 - Round(fraction x (c1 - c2)).
std::uint8_t Toward(int c1, int c2, double fraction) {
  return static_cast<std::uint8_t>(c1 - Round(fraction * (c1 - c2)));
}

void FillRow(std::uint8_t* row, int width, const std::uint8_t bgr[3]) {
  for (int x = 0; x < width; ++x, row += 3) std::memcpy(row, bgr, 3);
}

}  // namespace

void GradientDown(WinColor color1, WinColor color2, Picture24& picture) {
  const Bgr c1 = ChannelsOf(color1), c2 = ChannelsOf(color2);
  const int h = picture.Height();
  for (int y = 0; y < h; ++y) {
    const double f = static_cast<double>(y) / h;
    const std::uint8_t bgr[3] = {Toward(c1.b, c2.b, f), Toward(c1.g, c2.g, f),
                                 Toward(c1.r, c2.r, f)};
    FillRow(picture.Row(y), picture.Width(), bgr);
  }
}

// Every row is the same: the first is worked out, the others copy it.
void FillHorizontalGradient(WinColor color1, WinColor color2, Picture24& picture) {
  if (picture.Empty()) return;
  const Bgr c1 = ChannelsOf(color1), c2 = ChannelsOf(color2);
  const int w = picture.Width();
  std::uint8_t* first = picture.Row(0);
  for (int x = 0; x < w; ++x) {
    const double f = static_cast<double>(x) / w;
    first[3 * x] = Toward(c1.b, c2.b, f);
    first[3 * x + 1] = Toward(c1.g, c2.g, f);
    first[3 * x + 2] = Toward(c1.r, c2.r, f);
  }
  for (int y = 1; y < picture.Height(); ++y)
    std::memcpy(picture.Row(y), first, static_cast<std::size_t>(picture.Stride()));
}

}  // namespace lumetta
