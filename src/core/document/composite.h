#pragma once

#include "core/document/document.h"

namespace lumetta {

// The flattened document for saving, printing and the clipboard: deselects
// (so the band is not drawn), then paints the main picture as stored and
// every visible layer at 1:1 into a new bitmap of the main picture's size.
// The editor background is never part of it.
Bitmap32 RenderComposite(Document& doc);

// The same picture without deselecting: the document is left exactly as it
// is (the rubber band is never part of a composite).
Bitmap32 CompositeOf(const Document& doc);

}  // namespace lumetta
