#pragma once

#include <cstdint>

#include "core/image/color32.h"

namespace lumetta {

// The effects draw one picture over another through a mask: the picture
// takes the mask's intensity as its alpha and is drawn by the dmBlend rule
// at master alpha 255. These do it a row at a time.

// The intensity of each of `count` pixels.
void IntensityRow(const Color32* pixels, std::uint8_t* intensities, int count);

// row := `colors` (their red, green and blue) with alpha `weights`, drawn
// onto row by the dmBlend rule. `colors` may be `row`.
void BlendThroughWeights(const Color32* colors, const std::uint8_t* weights, Color32* row,
                         int count);

}  // namespace lumetta
