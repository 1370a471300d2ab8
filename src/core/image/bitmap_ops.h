#pragma once

#include "core/image/bitmap32.h"

namespace lumetta {

// Whole-bitmap helpers. Each sizes `dst` as `src` first (SetSize: a new size
// clears it) and may be called with dst and src the same bitmap.

// Keeps dst's red, green and blue; alpha becomes the intensity of src.
void SetAlphaFromIntensity(Bitmap32& dst, const Bitmap32& src);
// All 32 bits inverted, alpha included.
void InvertAll(Bitmap32& dst, const Bitmap32& src);
// Red, green and blue inverted, alpha kept.
void InvertColor(Bitmap32& dst, const Bitmap32& src);
// Opaque gray of the source alpha.
void GrayFromAlpha(Bitmap32& dst, const Bitmap32& src);
// Opaque gray of the source intensity.
void GrayFromIntensity(Bitmap32& dst, const Bitmap32& src);

}  // namespace lumetta
