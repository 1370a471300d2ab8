/*
 * Flattens each pixel of the picture in place with the one-pixel overload.
 */
#include "core/io/flatten_alpha.h"

namespace lumetta {

void FlattenOntoBlack(Bitmap32& picture) {
  Color32* p = picture.Bits();
  const std::int64_t n = picture.PixelCount();
  for (std::int64_t i = 0; i < n; ++i) p[i] = FlattenOntoBlack(p[i]);
}

}  // namespace lumetta
