#pragma once

#include "core/document/document.h"
#include "core/history/history.h"

namespace lumetta {

// Cutting the main picture or a layer to a rectangle. Each refuses, with
// lumetta::Error and nothing changed, a rectangle that leaves nothing once
// clipped to what it cuts. The size of the result is that of the rounded
// source rectangle, so no empty row or column is left over.

// The canvas crop's rectangle: any earlier one removed, a new one (tag 4) in
// the middle of the view, showing gray, selected.
PositionedLayer& StartCanvasCrop(Document& doc);
// The lowest crop rectangle, or nullptr (a click on the bare picture may
// have removed it).
PositionedLayer* CanvasCropRectangle(const Document& doc);
// Cuts the main picture to the crop rectangle ("crop" undo, remembering the
// cut's offset), removes the rectangle and moves every layer with the
// picture, clipping the picture layers to it.
void CropCanvas(Document& doc, History& history);

// Cuts the selected picture layer's bitmap to `area`, in bitmap pixels
// ("geom" undo): the layer keeps its top-left corner and its display scale.
void CropSelectedLayer(Document& doc, History& history, const FloatRect& area);

}  // namespace lumetta
