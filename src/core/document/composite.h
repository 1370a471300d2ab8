#pragma once

#include "core/document/document.h"

namespace lumetta {

// What the document really holds, flattened: the one picture that saving,
// Fast Convert, printing, the clipboard, flattening and the full-screen
// preview use. Deselects, then paints the main picture as stored and every
// visible picture layer at 1:1 into a new bitmap of the main picture's
// size. The editor background, the rubber band and tool layers (the crop
// frame) are never part of it, whatever tool is open.
Bitmap32 RenderComposite(Document& doc);

// The same picture without deselecting: the document is left exactly as it
// is.
Bitmap32 CompositeOf(const Document& doc);

}  // namespace lumetta
