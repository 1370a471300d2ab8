#pragma once

#include <functional>

#include "core/document/document.h"

namespace lumetta {

enum class MouseButton { kLeft, kRight, kMiddle };

// The image view's mouse, in control pixels. A press first goes to the
// topmost layer under the pointer that takes the mouse (a picture layer
// selects itself, the rubber band starts a drag), then the view's own rules
// run (`ImgViewMouseDown`): picking a color for the transparent-color tool,
// dropping the crop rectangle when another layer is clicked, deselecting on a
// click beside every layer.
class ViewMouse {
 public:
  explicit ViewMouse(Document& doc) : doc_(doc) {}

  void MouseDown(MouseButton button, Modifiers modifiers, PointF point);
  void MouseMove(Modifiers modifiers, PointF point);
  void MouseUp();

  // The topmost visible layer taking the mouse under the point, or null.
  PositionedLayer* LayerAt(PointF point) const;
  // What a press at the point would drag (the view shows it as the cursor).
  DragState DragStateAt(PointF point) const;
  bool Dragging() const { return drag_.state != DragState::kNone; }

  // One step of dragging the band's `handle` by dx, dy picture pixels, as a
  // mouse drag makes it: the resizing handler sees the proposed location.
  void DragBand(DragState handle, double dx, double dy, Modifiers modifiers);

  // The view's cursor is the transparent-color tool's pipette: the next
  // press reads the selected layer's pixel and hands it over.
  bool picking_color = false;
  std::function<void(Color32)> on_color_picked;
  // While set (the transparent-color tool is showing), moving over a layer
  // shows the selected layer's pixel under the pointer.
  std::function<void(Color32)> on_color_hover;

 private:
  struct Drag {
    DragState state = DragState::kNone;
    FloatRect start;
    PointF start_point;
    unsigned selection = 0;
  };

  void StartDrag(DragState state, PointF point);
  void DragTo(const FloatRect& start, DragState state, double dx, double dy, Modifiers modifiers);
  void DestroyFirstCropRectangle();
  void PickColor(PointF point);

  Document& doc_;
  Drag drag_;
};

// The layer's bitmap pixel under a picture point, scaling the location onto
// the bitmap; outside the bitmap its outer color.
Color32 LayerPixelAt(const BitmapLayer& layer, PointF picture_point);

}  // namespace lumetta
