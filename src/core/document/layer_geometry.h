#pragma once

#include "core/document/document.h"

namespace lumetta {

// What happens to the layers when the main picture changes size or is cut:
// shared by the commands that do it and by Undo and Redo, which undo it.

// Every layer, the rubber band and tool layers included, follows the main
// picture from `from_width` x `from_height` to `to_width` x `to_height`:
// each edge is divided by from / to (in double) and rounded half to even.
// Empty sizes change nothing.
void ScaleLayersWithPicture(Document& doc, int from_width, int from_height, int to_width,
                            int to_height);

// Every layer but the rubber band moves by (dx, dy); the band is not moved
// by itself but takes its child's new location, so frame and layer stay
// together.
void MoveLayersBy(Document& doc, int dx, int dy);

}  // namespace lumetta
