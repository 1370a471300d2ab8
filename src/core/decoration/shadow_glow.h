#pragma once

#include "core/image/bitmap32.h"

namespace lumetta {

// A soft black shadow below and right of the layer's shape: the bitmap grows
// by `size` / 150 of its width (both ways), the shape keeps its place at the
// top left, and the shadow is blurred by `blur` (ScaledBlur's amount).
void AddDropShadow(Bitmap32& layer, int size, int blur);

// The layer on an opaque canvas of `color` grown by 2 * `glow_percent`
// percent of its width, the whole taking the glow mask's intensity (stretched
// over it) as alpha, so that it fades out towards the edges. Returns where
// the old picture now starts, across and down.
int AddGlow(Bitmap32& layer, Color32 color, int glow_percent, const Bitmap32& glow_mask);

}  // namespace lumetta
