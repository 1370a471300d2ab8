#pragma once

#include "core/image/bitmap32.h"

namespace lumetta {

// Exact 32-bit pixel moves: nothing is blended or resampled, so four turns or
// two flips give the picture back bit for bit. The result keeps the source's
// draw mode, master alpha, filter and outer color.

// W x H becomes H x W: the top-left pixel goes to the top-right corner.
Bitmap32 TurnClockwise(const Bitmap32& source);
// W x H becomes H x W: the top-left pixel goes to the bottom-left corner.
Bitmap32 TurnCounterClockwise(const Bitmap32& source);
// Rows in reverse order: upside down.
Bitmap32 FlipRows(const Bitmap32& source);
// Columns in reverse order: the mirror image.
Bitmap32 FlipColumns(const Bitmap32& source);

}  // namespace lumetta
