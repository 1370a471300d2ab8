/*
 * Keeps layer locations in step with a main picture that is resized or shifted. Locations are
 * written directly, with no Changed or Invalidate, so the caller must report the change.
 */
#include "core/document/layer_geometry.h"

#include "core/image/rounding.h"

namespace lumetta {

void ScaleLayersWithPicture(Document& doc, int from_width, int from_height, int to_width,
                            int to_height) {
  if (from_width <= 0 || from_height <= 0 || to_width <= 0 || to_height <= 0) return;
  // The edges are divided by from/to: shrinking from 1000 to 500 wide gives fx 2, so a left edge
  // of 101 becomes Round(50.5).
  const double fx = static_cast<double>(from_width) / to_width;
  const double fy = static_cast<double>(from_height) / to_height;
  for (const auto& layer : doc.Layers()) {
    FloatRect& r = layer->location;
    r = {static_cast<float>(Round(r.left / fx)), static_cast<float>(Round(r.top / fy)),
         static_cast<float>(Round(r.right / fx)), static_cast<float>(Round(r.bottom / fy))};
  }
}

void MoveLayersBy(Document& doc, int dx, int dy) {
  RubberbandLayer* band = doc.RubberBand();
  for (const auto& layer : doc.Layers()) {
    // The band is skipped here and then takes its child's moved location, so it is not shifted
    // twice.
    if (layer.get() == band) continue;
    FloatRect& r = layer->location;
    r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
  }
  if (band && band->child) band->location = band->child->location;
}

}  // namespace lumetta
