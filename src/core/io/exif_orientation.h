#pragma once

#include <cstdint>
#include <span>

#include "core/image/bitmap32.h"

namespace lumetta {

// The EXIF Orientation (tag 0x0112 of the first IFD) of an EXIF TIFF
// structure: how the stored rows are to be turned for showing, 1 to 8. A
// missing, damaged or unknown value gives 1, the picture as stored.
int ExifOrientation(std::span<const std::uint8_t> tiff);

// The picture as it is to be shown, from the picture as stored and its
// orientation: 1 as stored, 2 mirrored left to right, 3 turned half round,
// 4 mirrored top to bottom, 5 mirrored across the top-left to bottom-right
// diagonal, 6 turned a quarter clockwise, 7 mirrored across the other
// diagonal, 8 turned a quarter counter-clockwise. 5 to 8 swap width and height.
Bitmap32 TurnUpright(Bitmap32 stored, int orientation);

}  // namespace lumetta
