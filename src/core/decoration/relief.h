#pragma once

#include "core/image/bitmap32.h"

namespace lumetta {

// One raised (contrast > 0) or sunken (contrast < 0) outline of columns
// x1..x2-1 and rows y1..y2-1: light along the top and left, dark along the
// bottom and right, each pixel blended over the picture and clipped to it.
// Contrast 0, an empty rectangle or one wholly outside does nothing.
void RaiseRect(Bitmap32& bitmap, int x1, int y1, int x2, int y2, int contrast);

// "Button Effects": nested outlines along the edges of the picture, a band
// `width_percent` of its width wide, their contrast falling from the outside
// in (with `inner_contour` down to a sunken inner half). `depth` scales it,
// 50 being the usual.
void ApplyButtonEffect(Bitmap32& picture, int width_percent, int depth, bool inner_contour);

// The relief contour: `band` outlines from contrast `band` at the edge down
// to -band + 2 inside, a ridge raised outside and sunken inside.
void DrawReliefContour(Bitmap32& bitmap, int band);

// The outer framing's margin on each side for a picture `width` wide: the
// border width (percent) grown by `gran` percent.
int OuterBorderMargin(int width, int border_percent, int gran);
// Grows the bitmap by `margin` on every side onto an opaque `color` canvas.
void AddOuterBorder(Bitmap32& bitmap, int margin, Color32 color);

}  // namespace lumetta
