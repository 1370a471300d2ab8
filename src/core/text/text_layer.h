#pragma once

#include "core/document/document.h"
#include "core/document/view_geometry.h"

namespace lumetta {

class TTexter;

// The placement grid's cells, row by row: top left to bottom right.
enum class TextCell { kTL, kTM, kTR, kML, kMM, kMR, kBL, kBM, kRM };

// Where a W x H text layer goes for `cell`, with `centre` the picture point
// under the centre of the view: the columns put it at the left edge,
// centred on the point, or ending as far right of it as the left edge lies
// left of it; the rows likewise, the top row moved down and the bottom row
// up by `indent`. One layer pixel per picture pixel.
FloatRect TextLayerLocation(PointF centre, int width, int height, TextCell cell, int indent);

// `AddTextLayer`: replaces the text layer (tag 159) by one made from the
// text tool's rendering, in the tool's opacity and placement, selected and
// drawn with linear filtering. With a transparent background the layer is
// the text color throughout and its alpha the glyphs' mask.
void AddTextLayer(Document& doc, TTexter& texter);

}  // namespace lumetta
