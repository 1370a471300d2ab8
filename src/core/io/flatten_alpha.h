#pragma once

#include "core/image/bitmap32.h"

namespace lumetta {

// A picture drawn onto transparent black and then made opaque: each color
// scaled by its alpha (rounded), alpha 255. How every picture file but a
// 32-bit BMP arrives.
void FlattenOntoBlack(Bitmap32& picture);

// The same for one pixel.
inline Color32 FlattenOntoBlack(Color32 c) {
  const std::uint32_t a = AlphaOf(c);
  if (a == 255) return c;
  return MakeColor32((RedOf(c) * a + 127) / 255, (GreenOf(c) * a + 127) / 255,
                     (BlueOf(c) * a + 127) / 255);
}

}  // namespace lumetta
