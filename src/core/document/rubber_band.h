#pragma once

#include "core/document/layer.h"
#include "core/document/view_geometry.h"
#include "core/image/bitmap32.h"

namespace lumetta {

// The rubber band's look and handles, in control pixels: a dashed frame with
// a square handle at each corner and at the middle of each edge.
constexpr int kBandHandleHalfSize = 3;

// Which part of the band lies under a control point: a handle, the inside
// (move) or nothing.
DragState BandHitTest(const FloatRect& band_on_screen, PointF point);

// The location a drag proposes: `start` with the dragged edges moved by dx,
// dy picture pixels, no edge passing the opposite one closer than the
// minimum size.
FloatRect DraggedLocation(const FloatRect& start, DragState state, double dx, double dy,
                          float min_width, float min_height);

// Draws the band into the view's buffer, only inside `clip`.
void PaintRubberBand(Bitmap32& buffer, const FloatRect& band_on_screen, const Rect& clip);

}  // namespace lumetta
