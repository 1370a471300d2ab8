/*
 * Moves and resizes a layer whose bitmap has grown, so that the old pixels keep their place on the
 * page.
 */
#include "core/decoration/layer_growth.h"

namespace lumetta {

void FollowGrownBitmap(Document& doc, BitmapLayer& layer, int old_width, int old_height,
                       int shift_x, int shift_y) {
  if (old_width <= 0 || old_height <= 0) return;
  const FloatRect& r = layer.location;
  // sx is page units per bitmap pixel: a location 200 wide over an old 100-pixel bitmap gives 2.
  const double sx = (static_cast<double>(r.right) - r.left) / old_width;
  const double sy = (static_cast<double>(r.bottom) - r.top) / old_height;
  // With shift 10, sx 2 and left 0, the new left is -20; a 120-pixel bitmap then reaches -20 + 240
  // = 220.
  const double left = r.left - shift_x * sx, top = r.top - shift_y * sy;
  doc.SetLayerLocation(layer, {static_cast<float>(left), static_cast<float>(top),
                               static_cast<float>(left + layer.bitmap.Width() * sx),
                               static_cast<float>(top + layer.bitmap.Height() * sy)});
  if (doc.Selected() == &layer) {
    doc.SelectLayer(nullptr);
    doc.SelectLayer(&layer);
  }
  doc.Changed();
}

}  // namespace lumetta
