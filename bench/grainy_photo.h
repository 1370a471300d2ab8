#pragma once

#include <cstdint>

#include "core/image/bitmap32.h"

namespace lumetta::bench {

// A photo-like picture for the whole-preview benchmarks: smooth color with
// fine grain, so that no routine is flattered by flat areas.
inline Bitmap32 GrainyPhoto(int width, int height) {
  Bitmap32 b(width, height);
  std::uint32_t grain = 2463534242u;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      grain ^= grain << 13, grain ^= grain >> 17, grain ^= grain << 5;
      const std::uint32_t n = grain % 17;
      b.Row(y)[x] = MakeColor32((x * 200 / width + n) & 0xFF, (y * 220 / height + n) & 0xFF,
                                ((x + y) * 90 / width + 60 + n) & 0xFF);
    }
  return b;
}

// A 24-megapixel photo (6000 x 4000), drawn once per run.
constexpr int kPhotoWidth = 6000, kPhotoHeight = 4000;
inline const Bitmap32& Photo24() {
  static const Bitmap32 photo = GrainyPhoto(kPhotoWidth, kPhotoHeight);
  return photo;
}

}  // namespace lumetta::bench
