/*
 * Handles the image view's mouse in control pixels. Hit tests walk the layers from last to first.
 * A press either starts a rubber-band drag, passes the press to a layer's handler, or clears the
 * selection; the color-pick and crop-rectangle rules follow. A drag records the band's location,
 * the pointer and the document's selection serial at the press. Each move rebuilds the band from
 * that start, and MouseUp or a changed selection ends the drag.
 */
#include "core/document/view_mouse.h"

#include <cmath>

#include "core/document/rubber_band.h"
#include "core/image/rounding.h"

namespace lumetta {
namespace {

// Half-open, and the edges may come in either order.
bool Inside(const FloatRect& r, PointF p) {
  return p.x >= std::min(r.left, r.right) && p.x < std::max(r.left, r.right) &&
         p.y >= std::min(r.top, r.bottom) && p.y < std::max(r.top, r.bottom);
}

// Scales the offset from `from` across the location's span onto the bitmap length: for a location
// from 10 to 30 over a 40-pixel bitmap, 15 maps to 10. A zero span gives -1, which lies left of
// every pixel.
int BitmapCoordinate(double picture, float from, float to, int length) {
  const double span = std::abs(static_cast<double>(to) - from);
  if (span == 0) return -1;
  return Round((picture - from) * length / span);
}

}  // namespace

Color32 LayerPixelAt(const BitmapLayer& layer, PointF p) {
  const FloatRect& at = layer.location;
  const int x = BitmapCoordinate(p.x, at.left, at.right, layer.bitmap.Width());
  const int y = BitmapCoordinate(p.y, at.top, at.bottom, layer.bitmap.Height());
  return layer.bitmap.Pixel(x, y);
}

PositionedLayer* ViewMouse::LayerAt(PointF point) const {
  const PictureMapping mapping = doc_.View().Mapping();
  const LayerCollection& layers = doc_.Layers();
  // Layers later in the collection are drawn later, so walking backwards finds the topmost first.
  // The band is tested with BandHitTest, so its handles count as hits.
  for (int i = layers.Count() - 1; i >= 0; --i) {
    PositionedLayer* layer = layers.At(i);
    if (!layer->visible || !layer->mouse_events) continue;
    const FloatRect on_screen = mapping.RectToControl(layer->location);
    const bool hit = layer->Kind() == LayerKind::kRubberband
                         ? BandHitTest(on_screen, point) != DragState::kNone
                         : Inside(on_screen, point);
    if (hit) return layer;
  }
  return nullptr;
}

DragState ViewMouse::DragStateAt(PointF point) const {
  const RubberbandLayer* band = doc_.RubberBand();
  // Only applies when the band itself is the topmost hit, so a layer above the band hides its
  // handles.
  if (!band || LayerAt(point) != band) return DragState::kNone;
  return BandHitTest(doc_.View().Mapping().RectToControl(band->location), point);
}

void ViewMouse::MouseDown(MouseButton button, Modifiers, PointF point) {
  drag_ = {};
  PositionedLayer* hit = LayerAt(point);
  if (hit && hit == doc_.RubberBand()) {
    if (button == MouseButton::kLeft) StartDrag(DragStateAt(point), point);
  } else if (hit && hit->on_mouse_down) {
    hit->on_mouse_down(*hit);
    // A press that selected the layer may drag it on at once.
    const RubberbandLayer* band = doc_.RubberBand();
    if (button == MouseButton::kLeft && band && band->visible && band->child == hit)
      StartDrag(DragState::kMove, point);
  }

  if (picking_color) {
    // Picking replaces any drag the press started.
    drag_ = {};
    return PickColor(point);
  }
  if (hit) {
    const PositionedLayer* selected = doc_.Selected();
    // The crop rectangle stays when nothing is selected or when the crop rectangle itself is
    // selected.
    if (!selected || selected->tag == kCropRectangleTag) return;
    DestroyFirstCropRectangle();
  } else {
    doc_.SelectLayer(nullptr);
    drag_ = {};
    DestroyFirstCropRectangle();
  }
}

void ViewMouse::MouseMove(Modifiers modifiers, PointF point) {
  if (Dragging()) {
    const RubberbandLayer* band = doc_.RubberBand();
    // A removed or hidden band, or a selection that changed since the press, ends the drag rather
    // than moving another band.
    if (!band || !band->visible || drag_.selection != doc_.SelectionSerial()) {
      drag_ = {};
      return;
    }
    const PictureMapping m = doc_.View().Mapping();
    // Offsets are measured from the press point and converted to picture pixels: at scale 2, a
    // 10-pixel move is 5. Each move rebuilds from the start location, not from the previous step.
    DragTo(drag_.start, drag_.state, (point.x - drag_.start_point.x) / m.scale_x,
           (point.y - drag_.start_point.y) / m.scale_y, modifiers);
    return;
  }
  if (!on_color_hover || !LayerAt(point)) return;
  if (const BitmapLayer* layer = doc_.SelectedBitmapLayer())
    on_color_hover(LayerPixelAt(*layer, doc_.View().Mapping().ToPicture(point)));
}

void ViewMouse::MouseUp() { drag_ = {}; }

void ViewMouse::DragBand(DragState handle, double dx, double dy, Modifiers modifiers) {
  const RubberbandLayer* band = doc_.RubberBand();
  if (!band || !band->visible || handle == DragState::kNone) return;
  DragTo(band->location, handle, dx, dy, modifiers);
}

void ViewMouse::StartDrag(DragState state, PointF point) {
  const RubberbandLayer* band = doc_.RubberBand();
  if (!band || state == DragState::kNone) return;
  drag_ = {state, band->location, point, doc_.SelectionSerial()};
}

void ViewMouse::DragTo(const FloatRect& start, DragState state, double dx, double dy,
                       Modifiers modifiers) {
  // Every caller has already checked that the band exists.
  RubberbandLayer& band = *doc_.RubberBand();
  FloatRect proposed = DraggedLocation(start, state, dx, dy, band.min_width, band.min_height);
  // The resizing handler may rewrite proposed in place; the layer is moved only when the result
  // differs from its current location.
  if (band.on_resizing) band.on_resizing(start, proposed, state, modifiers);
  if (!(proposed == band.location)) doc_.SetLayerLocation(band, proposed);
}

void ViewMouse::DestroyFirstCropRectangle() {
  const LayerCollection& layers = doc_.Layers();
  for (int i = 0; i < layers.Count(); ++i)
    if (layers.At(i)->tag == kCropRectangleTag) return doc_.DestroyLayer(*layers.At(i));
}

// The picked pixel counts as opaque whatever its alpha.
void ViewMouse::PickColor(PointF point) {
  // Cleared first, so one press uses up the pipette even when no layer is selected.
  picking_color = false;
  const BitmapLayer* layer = doc_.SelectedBitmapLayer();
  if (!layer) return;
  const Color32 color = LayerPixelAt(*layer, doc_.View().Mapping().ToPicture(point)) | 0xFF000000u;
  if (on_color_picked) on_color_picked(color);
}

}  // namespace lumetta
