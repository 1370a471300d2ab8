#pragma once

#include "core/document/document.h"
#include "core/image/transform.h"

namespace lumetta {

// The size a W x H picture takes when turned by `degrees`, in single
// precision: |cos| W + |sin| H by |sin| W + |cos| H.
struct TurnedSize {
  float width;
  float height;
};
TurnedSize TurnedSizeOf(int width, int height, int degrees);

// TransformRows over every row of `destination`, split over the filter
// threads; the rows are independent, so the result is the same for any count.
void TransformBitmap(const Bitmap32& source, Bitmap32& destination, const Matrix3& map,
                     TransformSampling sampling);

// Turns the selected picture layer by `degrees`, clockwise on the screen for a
// positive angle, about its centre, into a bitmap of the rounded turned size;
// the corners it leaves are transparent and so is a 2-pixel band along the old
// edges, which smooths them. The shown size is baked into the pixels first;
// the location keeps its top-left corner. Throws lumetta::Error, changing
// nothing, without a picture layer or when the result would be too large.
void RotateSelectedLayer(Document& doc, int degrees, TransformSampling sampling);

}  // namespace lumetta
