#pragma once

#include "core/document/document.h"
#include "core/geometry/resample.h"
#include "core/history/history.h"

namespace lumetta {

// Resamples the main picture to width x height with `filter` ("size" undo)
// and moves every layer with it; their bitmaps keep their pixels and are
// shown stretched. The picture keeps its own display filter. The same size
// records and changes nothing else. A size that cannot be made throws before
// anything is recorded or changed.
void ResizePicture(Document& doc, History& history, int width, int height, ResampleFilter filter);

}  // namespace lumetta
