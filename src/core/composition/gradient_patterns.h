#pragma once

#include <string>
#include <vector>

#include "core/image/bitmap32.h"
#include "core/image/color32.h"

namespace lumetta {

// The 24 gradient types of the composition background, by index.
const std::vector<std::string>& GradientTypeNames();

// The small pattern picture of gradient `style` (0 .. 23): each pixel takes
// an entry of a 256-color ramp from `first` (entry 0) to `second` (entry
// 255), entry i being cF + (i x (cS - cF)) / 255 per channel (truncated
// towards zero). Stretched over a picture it gives the named gradient.
// Throws lumetta::Error for a style out of range.
Bitmap32 GradientPattern(int style, WinColor first, WinColor second);

// `PaintGradientBackground`: the pattern stretched bilinearly over the whole
// of `picture`, replacing every pixel.
void PaintGradient(Bitmap32& picture, int style, WinColor first, WinColor second);

}  // namespace lumetta
