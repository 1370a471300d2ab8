#pragma once

#include <string>

#include "core/document/document.h"
#include "core/image/bitmap32.h"

namespace lumetta {

// "Original Frames": a ready frame picture laid as a layer over the whole
// picture, turned to the picture's orientation, transparent where a mask
// says (white) or, without one, wherever its centre pixel's exact color is.

// Everything a frame needs from disk, read before the document changes so
// that a missing or damaged file leaves nothing half-built.
struct OriginalFrameFiles {
  Bitmap32 frame;
  bool has_mask = false;
  Bitmap32 mask;  // placed at (x0, y0) on the unturned frame
  int x0 = 0, y0 = 0;
};

// Reads the frame, its description file (the frame's name with the extension
// ".INI": [Frame] MaskFileName, [Inviso] x0 and y0) and the mask it names in
// the folder "Mask" beside the frame. A missing description file, or an empty
// MaskFileName, means no mask. Errors name the file: a picture that cannot be
// read, a mask name that is not a plain file name, an x0 or y0 that is no
// whole number.
OriginalFrameFiles LoadOriginalFrame(const std::string& frame_path);

// Whether a frame of fw x fh is turned for a picture of pw x ph: when one is
// landscape and the other portrait, a square counting as both.
bool FrameNeedsTurn(int fw, int fh, int pw, int ph);

// The white margin ("Zoom out"): m = Round(W x percent / 100) on every side.
void AddBorder(Bitmap32& picture, int percent);

// The mask canvas `mask` (white = the photo shows) becomes the frame layer's
// alpha, stretched over it (nearest); outside the mask the frame is opaque.
// `mask` is inverted in place.
void ApplyFrameMask(Bitmap32& layer, Bitmap32& mask);

// The whole mode on the document: the margin (`zoom_out` percent, 0 for
// none), then the frame as a new selected layer over the whole picture.
void AddOriginalFrame(Document& doc, const OriginalFrameFiles& files, int zoom_out);

}  // namespace lumetta
