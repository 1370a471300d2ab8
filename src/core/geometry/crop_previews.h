#pragma once

#include "core/image/bitmap32.h"
#include "core/image/rect.h"

namespace lumetta {

// Paint handlers of the crop rectangles: they change the view's buffer under
// the rectangle (`rect`, in buffer pixels, rounded) within `clip`, for the
// screen only; no picture is touched.

// The canvas crop: the area to keep shows in opaque gray.
void PaintGrayPreview(Bitmap32& buffer, const FloatRect& rect, const Rect& clip);
// The layer crop, over a darkened copy: the area to keep brightened by 200.
void PaintBrightPreview(Bitmap32& buffer, const FloatRect& rect, const Rect& clip);

}  // namespace lumetta
