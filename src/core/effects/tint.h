#pragma once

#include "core/image/color32.h"
#include "core/image/picture24.h"

namespace lumetta {

// Every pixel becomes `color` (a TColor: red in the lowest byte; all bits set
// is white) scaled by the pixel's mean brightness x = (blue + green + red) /
// 765: each channel Round(channel of color * x), clamped. A white tint turns
// the picture into the gray of its channel mean.
void Tint(Picture24& picture, WinColor color);

}  // namespace lumetta
