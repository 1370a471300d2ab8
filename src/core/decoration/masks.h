#pragma once

#include "core/image/bitmap32.h"

namespace lumetta {

// The layer's alpha becomes the intensity of `mask` stretched over it (by
// `filter`); its old alpha is replaced, its colors kept. An empty mask is a
// clear error and leaves the layer alone.
void SetAlphaFromMask(Bitmap32& layer, const Bitmap32& mask, StretchFilter filter);

// Pixels equal to `key` in all 32 bits become transparent, every other pixel
// opaque, whatever alpha it had.
void MakeColorTransparent(Bitmap32& bitmap, Color32 key);

}  // namespace lumetta
