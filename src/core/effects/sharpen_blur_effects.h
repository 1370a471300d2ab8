#pragma once

#include "core/effects/effect_host.h"

namespace lumetta {

// The effect target sharpened by the 3 x 3 cross with the given strength.
// A picture smaller than 3 x 3 raises "Bitmap must be at least 3x3".
void SharpenEffect(EffectHost& host, int strength);

// The effect target blurred: with `defocus` one Blur pass at distance
// `amount`, without it amount + 1 passes at distance 3.
void BlurEffect(EffectHost& host, bool defocus, int amount);

// `bitmap` blurred by RepeatBlur with count Round(amount * width / 800), so
// that the blur looks alike at every picture size; it comes back opaque.
void ScaledBlur(Bitmap32& bitmap, int amount);

}  // namespace lumetta
