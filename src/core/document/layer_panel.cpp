/*
 * Implements the layer panel's handlers. Each reads its control from `doc.layer_panel`, writes the
 * value into the selected picture layer and reports a change of that layer's area. `modified` is
 * set even when no picture layer is selected.
 */
#include "core/document/layer_panel.h"

#include <algorithm>

#include "core/image/rounding.h"

namespace lumetta {

void LayerOpacityChange(Document& doc) {
  if (BitmapLayer* layer = doc.SelectedBitmapLayer()) {
    // The gauge runs from 0 to 255, so the position fits the byte.
    layer->bitmap.master_alpha = static_cast<std::uint8_t>(doc.layer_panel.layer_opacity.position);
    doc.Changed(layer->location);
  }
  doc.modified = true;
}

void LayerInterpolateClick(Document& doc) {
  if (BitmapLayer* layer = doc.SelectedBitmapLayer()) {
    layer->bitmap.stretch_filter = doc.layer_panel.layer_interpolate.checked
                                       ? StretchFilter::sfLinear
                                       : StretchFilter::sfNearest;
    doc.Changed(layer->location);
  }
  doc.modified = true;
}

void CroppedClick(Document& doc) {
  if (BitmapLayer* layer = doc.SelectedBitmapLayer()) {
    layer->cropped = doc.layer_panel.cropped.checked;
    doc.Changed(layer->location);
  }
  doc.modified = true;
}

void LayerResetScaleClick(Document& doc) {
  if (BitmapLayer* layer = doc.SelectedBitmapLayer()) {
    const FloatRect& at = layer->location;
    // The new rectangle keeps the top-left corner and takes the bitmap's pixel size, so the layer
    // is shown at 1:1.
    doc.SetLayerLocation(*layer, {at.left, at.top, at.left + layer->bitmap.Width(),
                                  at.top + layer->bitmap.Height()});
  }
  doc.modified = true;
}

// A location narrower than a pixel still keeps one pixel, so the layer never
// loses its picture.
void LayerRescaleClick(Document& doc) {
  if (BitmapLayer* layer = doc.SelectedBitmapLayer()) {
    // The displayed size is taken from the rounded location; abs gives a positive size for a
    // flipped location, and max keeps 1 pixel, so a 0.4-wide location bakes to 1 pixel.
    const Rect shown = RoundRect(layer->location);
    const int width = std::max(1, std::abs(shown.Width()));
    const int height = std::max(1, std::abs(shown.Height()));
    // The size is checked before any pixels change.
    CheckPictureSize(width, height, "layer");
    // A copy is needed because SetSize replaces the layer's own pixels. The linear filter and
    // opaque mode make the stretch resample smoothly and write the source pixels rather than blend
    // them.
    Bitmap32 source = layer->bitmap;
    source.stretch_filter = StretchFilter::sfLinear;
    source.draw_mode = DrawMode::dmOpaque;
    layer->bitmap.SetSize(width, height);
    source.StretchOnto(layer->bitmap, layer->bitmap.BoundsRect());
    // This shows the new pixels at 1:1 from the same corner, which matches the displayed size up
    // to rounding.
    LayerResetScaleClick(doc);
  }
  doc.modified = true;
}

}  // namespace lumetta
