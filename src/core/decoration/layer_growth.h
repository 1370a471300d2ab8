#pragma once

#include "core/document/document.h"

namespace lumetta {

// After a decoration enlarged a layer's bitmap from `old_width` x
// `old_height`, with the old picture now at (`shift_x`, `shift_y`) in it, the
// layer's location grows at the same scale, so that the picture stays where
// it was on the page and the new margin shows around it. The band follows.
void FollowGrownBitmap(Document& doc, BitmapLayer& layer, int old_width, int old_height,
                       int shift_x, int shift_y);

}  // namespace lumetta
