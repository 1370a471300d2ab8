#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/image/bitmap32.h"

namespace mkdata {

inline float SmoothStep01(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

inline std::uint32_t Channel(float v) {
  return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// A picture whose pixel at (u, v), both 0..1 across and down through pixel
// centres, is gray shade(u, v) (0 black, 1 white).
template <typename Shade>
lumetta::Bitmap32 GrayPicture(int w, int h, Shade shade) {
  lumetta::Bitmap32 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t g = Channel(shade((x + 0.5f) / w, (y + 0.5f) / h));
      b.Row(y)[x] = lumetta::MakeColor32(g, g, g);
    }
  return b;
}

struct Rgb {
  float r, g, b;
};

// The same with a color, each channel 0..1.
template <typename Paint>
lumetta::Bitmap32 ColorPicture(int w, int h, Paint paint) {
  lumetta::Bitmap32 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgb c = paint((x + 0.5f) / w, (y + 0.5f) / h);
      b.Row(y)[x] = lumetta::MakeColor32(Channel(c.r), Channel(c.g), Channel(c.b));
    }
  return b;
}

}  // namespace mkdata
