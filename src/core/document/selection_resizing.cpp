/*
 * Adjusts a rubber-band location proposed by a drag before it is applied. With Ctrl, the resize
 * first becomes symmetric about the old centre. Then a picture layer's aspect, or the crop
 * dialog's ratio, resets the bottom edge from the width. OnSelectionResizing applies these steps
 * in that order, so a ratio rule sees the centred location.
 */
#include "core/document/selection_resizing.h"

#include <algorithm>
#include <cmath>

#include "core/image/rounding.h"

namespace lumetta {
namespace {

constexpr double kMinHalfSize = 2;

struct RatioItem {
  const char* item;
  double landscape;
  double portrait;
};

// Each portrait value is the reciprocal of its landscape value, so a ratio is width over height in
// both orientations.
constexpr RatioItem kCropRatios[] = {
    {"1 : 1", 1.0, 1.0},
    {"Golden Mean", 1.618, 0.6180469715698393},
    {"16 : 9", 1.778, 0.562429696287964},
    {"10 x 15", 1.5, 0.6666666666666666},
    {"15 x 21", 1.4, 0.7142857142857143},
};

bool MovesLeft(DragState s) {
  return s == DragState::kLeft || s == DragState::kTopLeft || s == DragState::kBottomLeft;
}
bool MovesRight(DragState s) {
  return s == DragState::kRight || s == DragState::kTopRight || s == DragState::kBottomRight;
}
bool MovesTop(DragState s) {
  return s == DragState::kTop || s == DragState::kTopLeft || s == DragState::kTopRight;
}
bool MovesBottom(DragState s) {
  return s == DragState::kBottom || s == DragState::kBottomLeft || s == DragState::kBottomRight;
}

}  // namespace

void ResizeAboutCentre(const FloatRect& old, FloatRect& loc, DragState state) {
  const double cx = (static_cast<double>(old.left) + old.right) / 2;
  const double cy = (static_cast<double>(old.top) + old.bottom) / 2;
  // An axis whose edges are not dragged keeps its old half size. With old left 0 and right 100,
  // dragging the right edge to 130 gives half_width 80, and the result runs from -30 to 130.
  double half_width = (static_cast<double>(old.right) - old.left) / 2;
  double half_height = (static_cast<double>(old.bottom) - old.top) / 2;
  if (MovesLeft(state)) half_width = cx - loc.left;
  if (MovesRight(state)) half_width = loc.right - cx;
  if (MovesTop(state)) half_height = cy - loc.top;
  if (MovesBottom(state)) half_height = loc.bottom - cy;
  // An edge dragged past the centre gives a negative half size, which becomes 2, so the result is
  // always at least 4 pixels wide and high.
  half_width = std::max(half_width, kMinHalfSize);
  half_height = std::max(half_height, kMinHalfSize);
  loc = {static_cast<float>(cx - half_width), static_cast<float>(cy - half_height),
         static_cast<float>(cx + half_width), static_cast<float>(cy + half_height)};
}

void KeepRatio(FloatRect& loc, double ratio) {
  // Only the bottom moves: a width of 160 with ratio 1.6 puts the bottom 100 below the top.
  const double width = std::abs(static_cast<double>(loc.right) - loc.left);
  loc.bottom = static_cast<float>(loc.top + Round(width / ratio));
}

std::optional<double> CropRatio(const std::string& item, bool portrait) {
  for (const RatioItem& r : kCropRatios)
    if (item == r.item) return portrait ? r.portrait : r.landscape;
  return std::nullopt;
}

std::optional<std::string> OnSelectionResizing(Document& doc, const FloatRect& old_location,
                                               FloatRect& new_location, DragState state,
                                               Modifiers modifiers) {
  // A pure move, or a drag with no modifier held, leaves both the proposal and the modified flag
  // alone.
  if (state == DragState::kMove || !modifiers.Any()) return std::nullopt;
  if (modifiers.ctrl) ResizeAboutCentre(old_location, new_location, state);
  const LayerPanel& panel = doc.layer_panel;
  if (panel.propos.checked && panel.pnl_bitmap_layer.visible) {
    const BitmapLayer* layer = doc.SelectedBitmapLayer();
    if (layer && !layer->bitmap.Empty())
      KeepRatio(new_location, static_cast<double>(layer->bitmap.Width()) / layer->bitmap.Height());
  }
  std::optional<std::string> status;
  if (panel.crops.visible) {
    // The size text is built before the crop ratio is applied, so its height is the dragged
    // height.
    status = std::to_string(
                 std::abs(Round(static_cast<double>(new_location.left) - new_location.right))) +
             "x" +
             std::to_string(Round(static_cast<double>(new_location.bottom) - new_location.top));
    if (doc.crop_ratio)
      if (const std::optional<double> ratio = doc.crop_ratio()) KeepRatio(new_location, *ratio);
  }
  doc.modified = true;
  return status;
}

}  // namespace lumetta
