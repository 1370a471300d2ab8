#pragma once

#include "core/image/bitmap32.h"

namespace lumetta {

// "Artistic Frames": one square tile whose top row is the frame's outer edge
// becomes a whole frame with mitred corners, built at the tile's scale and
// stretched round the picture.

// The sizes of one framing of a W x H picture with an n x n tile, `percent`
// the frame size and `keep` "Keep Proportions": borders a at the sides and
// b at the top and bottom (b = 0 without `keep`, where a serves all four),
// the frame canvas C at tile scale and the result R.
struct FramingSizes {
  int a = 0, b = 0;
  int cw = 0, ch = 0;
  int rw = 0, rh = 0;
};
// Throws lumetta::Error, before anything is drawn, when the tile (tw x th)
// is not square or a border rounds to nothing (a picture too small for the
// frame size).
FramingSizes FramingSizesFor(int w, int h, int tw, int th, int percent, bool keep);

// The frame canvas cw x ch from the n x n `tile`: the tile along the top,
// flipped along the bottom, turned clockwise down the right and counter-
// clockwise down the left, each corner square split along its diagonal
// between its two edges. Corners that overlap on a canvas narrower than two
// tiles are clipped to it.
Bitmap32 MitredFrame(const Bitmap32& tile, int cw, int ch);

// The picture inside the frame: the result R, keeping `picture`'s display
// properties.
Bitmap32 FramedPicture(const Bitmap32& picture, const Bitmap32& tile, int percent, bool keep);

}  // namespace lumetta
