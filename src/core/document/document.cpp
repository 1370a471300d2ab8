/*
 * Implements the document's selection, layer lifetime and view changes. SelectLayer is the only
 * path that moves `selected_`: it hides the one rubber band layer or restacks it on top, points it
 * at the new child and fills the layer panel. Layers are created and destroyed through the
 * LayerCollection, and `selected_` and `rubber_band_` must be cleared before the layer they point
 * at is removed. Changed repaints and also reports a document change through `on_change`;
 * Invalidate only repaints, for things outside the composite such as the band, scrolling and
 * resizing.
 */
#include "core/document/document.h"

#include <algorithm>
#include <string>

#include "core/image/rounding.h"

namespace lumetta {
namespace {

// Half the side of a new tool layer, so the layer is 64 x 64 picture pixels.
constexpr float kToolLayerHalfSize = 32;

// Takes the min and max of all four edges, so an inverted rectangle still gives a proper bounding
// box: {10,0,5,5} and {0,0,2,2} give {0,0,10,5}.
FloatRect Union(const FloatRect& a, const FloatRect& b) {
  return {
      std::min({a.left, a.right, b.left, b.right}), std::min({a.top, a.bottom, b.top, b.bottom}),
      std::max({a.left, a.right, b.left, b.right}), std::max({a.top, a.bottom, b.top, b.bottom})};
}

}  // namespace

std::string ZoomText(float scale) {
  // The scale is a fraction; for example, 1.5 becomes "150%" and 0.333 becomes "33%".
  return std::to_string(Round(static_cast<double>(scale) * 100)) + "%";
}

Document::Document() { main_picture_.stretch_filter = StretchFilter::sfLinear; }

void Document::SelectLayer(PositionedLayer* layer) {
  // Reselecting the current layer changes nothing, so the serial stays the same and a drag in
  // progress goes on.
  if (layer == selected_) return;
  // The guard is needed because HideRubberBand dereferences the band, which does not exist before
  // the first selection.
  if (rubber_band_) HideRubberBand();
  selected_ = layer;
  // The serial also grows on deselection, which ends any drag started under the old selection.
  ++selection_serial_;
  if (!layer) return;
  ShowRubberBand(*layer);
  FillLayerPanel(*layer);
}

// Deselecting keeps the band in the stack, hidden and deaf, for the next
// selection.
void Document::HideRubberBand() {
  rubber_band_->child = nullptr;
  rubber_band_->visible = false;
  rubber_band_->mouse_events = false;
  layer_panel.pnl_bitmap_layer.visible = false;
  layer_panel.crops.visible = false;
  // This is a repaint only, because the band is not part of the picture.
  Invalidate(rubber_band_->location);
}

void Document::ShowRubberBand(PositionedLayer& layer) {
  if (rubber_band_) {
    // The reused band is moved to the top of the stack, so it is drawn above every layer,
    // including layers added since it was last shown.
    layers_.SetIndex(*rubber_band_, layers_.Count() - 1);
  } else {
    // The first selection creates the band; its minimum size of 1 replaces the class default of
    // 10.
    rubber_band_ = &layers_.Add(std::make_unique<RubberbandLayer>());
    rubber_band_->min_width = 1;
    rubber_band_->min_height = 1;
  }
  rubber_band_->child = &layer;
  rubber_band_->location = layer.location;
  rubber_band_->visible = true;
  rubber_band_->mouse_events = true;
  // The handler is copied at each selection, so a new `resizing_handler` takes effect from the
  // next selection.
  rubber_band_->on_resizing = resizing_handler;
  Invalidate(layer.location);
}

void Document::FillLayerPanel(const PositionedLayer& layer) {
  // A picture layer shows its panel with its opacity, filter and crop flag; a crop rectangle shows
  // the crop panel; any other tool layer shows neither.
  if (const BitmapLayer* picture = AsBitmapLayer(&layer)) {
    layer_panel.pnl_bitmap_layer.visible = true;
    layer_panel.layer_opacity.SetPosition(picture->bitmap.master_alpha);
    layer_panel.layer_interpolate.checked =
        picture->bitmap.stretch_filter == StretchFilter::sfLinear;
    layer_panel.cropped.checked = picture->cropped;
  } else if (layer.tag == kCropRectangleTag) {
    layer_panel.crops.visible = true;
  }
}

BitmapLayer& Document::AddBitmapLayer() {
  BitmapLayer& layer = layers_.Add(std::make_unique<BitmapLayer>());
  layer.on_mouse_down = [this](PositionedLayer& clicked) { OnLayerMouseDown(clicked); };
  return layer;
}

PositionedLayer& Document::CreateToolLayer() {
  // The centre is in picture pixels; a centre of (200,150) gives the location {168,118,232,182}.
  const PointF centre = view_.ViewportCentre();
  PositionedLayer& layer = layers_.Add(std::make_unique<PositionedLayer>());
  const auto cx = static_cast<float>(centre.x);
  const auto cy = static_cast<float>(centre.y);
  layer.location = {cx - kToolLayerHalfSize, cy - kToolLayerHalfSize, cx + kToolLayerHalfSize,
                    cy + kToolLayerHalfSize};
  layer.on_mouse_down = [this](PositionedLayer& clicked) { OnLayerMouseDown(clicked); };
  Changed(layer.location);
  return layer;
}

void Document::RemoveToolLayers() {
  // Only the lowest tag-4 layer is destroyed, and it deselects whatever was selected; with no crop
  // rectangle, nothing happens.
  for (int i = 0; i < layers_.Count(); ++i) {
    if (layers_.At(i)->tag == kCropRectangleTag) {
      DestroyLayer(*layers_.At(i));
      SelectLayer(nullptr);
      return;
    }
  }
}

void Document::DestroyLayer(PositionedLayer& layer) {
  // Deselecting first leaves neither `selected_` nor the band's child pointing at the layer about
  // to be destroyed.
  if (&layer == selected_ || (rubber_band_ && &layer == rubber_band_)) SelectLayer(nullptr);
  // Once the band itself is gone, the next ShowRubberBand creates a new one.
  if (&layer == rubber_band_) rubber_band_ = nullptr;
  // The location and visibility are copied because Remove destroys the layer.
  const FloatRect area = layer.location;
  const bool shown = layer.visible;
  layers_.Remove(layer);
  if (shown) Changed(area);
}

void Document::RemoveAllLayers() {
  SelectLayer(nullptr);
  // Clear destroys the band along with the rest, so its pointer is dropped first.
  rubber_band_ = nullptr;
  const bool had_layers = layers_.Count() > 0;
  layers_.Clear();
  if (had_layers) Changed();
}

void Document::ResetDocument() {
  RemoveAllLayers();
  photo_metadata = {};
  SetScale(1);
}

void Document::ReplaceMainPicture(Bitmap32 pixels) {
  // The new pixels take over the old picture's display settings before the move, so only pixels
  // and size change.
  pixels.draw_mode = main_picture_.draw_mode;
  pixels.master_alpha = main_picture_.master_alpha;
  pixels.stretch_filter = main_picture_.stretch_filter;
  pixels.outer_color = main_picture_.outer_color;
  main_picture_ = std::move(pixels);
  Changed();
}

void Document::SetLayerLocation(PositionedLayer& layer, const FloatRect& location) {
  PositionedLayer* target = &layer;
  // Moving the band acts on its child; a hidden band has no child, so `target` is then null.
  if (&layer == rubber_band_) target = rubber_band_->child;
  // The old and new locations are both repainted; moving {0,0,10,10} to {5,5,15,15} repaints
  // {0,0,15,15}.
  FloatRect area = Union(layer.location, location);
  layer.location = location;
  if (target) {
    area = Union(area, target->location);
    target->location = location;
  }
  // This keeps the band on its child when the child is moved directly rather than through the
  // band.
  if (rubber_band_ && target && rubber_band_->child == target) rubber_band_->location = location;
  // Only a visible real layer counts as a change; a hidden layer, or a band without a child, is
  // only repainted.
  if (target && target->visible && target != rubber_band_)
    Changed(area);
  else
    Invalidate(area);
}

void Document::SetScale(float scale) {
  view_.SetScale(scale);
  // The box shows the scale read back from the view, not the argument.
  zoom_box.scale_combo.SetValueText(ZoomText(view_.Scale()));
  Changed();
}

void Document::SetClientSize(int width, int height) {
  view_.SetClientSize(width, height);
  // Resizing and scrolling alter what is seen, not the document, so they only repaint.
  Invalidate();
}

void Document::ScrollTo(int x, int y) {
  view_.ScrollTo(x, y);
  Invalidate();
}

void Document::Changed(const std::optional<FloatRect>& area) {
  Invalidate(area);
  if (on_change) on_change();
}

void Document::Invalidate(const std::optional<FloatRect>& area) {
  if (on_invalidate) on_invalidate(area);
}

}  // namespace lumetta
