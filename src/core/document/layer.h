#pragma once

#include <cstdint>
#include <functional>

#include "core/image/bitmap32.h"
#include "core/image/rect.h"

namespace lumetta {

enum class LayerKind { kBitmap, kTool, kRubberband };

// LayerTag values the program gives and tests.
constexpr int kPlainLayerTag = 0;      // photo, clone, frame, decoration
constexpr int kEmptyToolLayerTag = 2;  // a clone of a tool layer
constexpr int kCropRectangleTag = 4;
constexpr int kTextLayerTag = 159;

class PositionedLayer;

// Draws a tool layer into the view's buffer while the view paints. `rect` is
// the layer's location in buffer pixels; only `clip` of the buffer is shown.
using LayerPaintHandler =
    std::function<void(Bitmap32& buffer, const FloatRect& rect, const Rect& clip)>;
using LayerMouseHandler = std::function<void(PositionedLayer& layer)>;

// A layer of the stack: a location in main-picture pixels, always scaled with
// the view. On its own it is a tool layer, drawn by its paint handler.
class PositionedLayer {
 public:
  PositionedLayer() : PositionedLayer(LayerKind::kTool) {}
  virtual ~PositionedLayer() = default;
  PositionedLayer(const PositionedLayer&) = delete;
  PositionedLayer& operator=(const PositionedLayer&) = delete;

  LayerKind Kind() const { return kind_; }
  // Unique for the whole run (0 until the layer joins a stack), so that a
  // record can name a layer that may move in the stack or be destroyed.
  std::uint64_t Serial() const { return serial_; }

  FloatRect location;
  int tag = kPlainLayerTag;
  bool visible = true;
  bool mouse_events = true;
  LayerPaintHandler on_paint;
  LayerMouseHandler on_mouse_down;

 protected:
  explicit PositionedLayer(LayerKind kind) : kind_(kind) {}

 private:
  friend class LayerCollection;
  LayerKind kind_;
  std::uint64_t serial_ = 0;
};

// A picture layer: its own bitmap, drawn blended, its master alpha being the
// layer's opacity. A cropped layer is clipped to the main picture's area.
class BitmapLayer : public PositionedLayer {
 public:
  BitmapLayer() : PositionedLayer(LayerKind::kBitmap) { bitmap.draw_mode = DrawMode::dmBlend; }

  Bitmap32 bitmap;
  bool cropped = false;
};

enum class DragState {
  kNone,
  kMove,
  kLeft,
  kTop,
  kRight,
  kBottom,
  kTopLeft,
  kTopRight,
  kBottomLeft,
  kBottomRight
};

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool Any() const { return shift || ctrl || alt; }
};

// Called for every mouse step of a drag of the rubber band with the location
// the drag started from and the proposed one, which it may change.
using ResizingHandler = std::function<void(const FloatRect& old_location, FloatRect& new_location,
                                           DragState state, Modifiers modifiers)>;

// The selection frame. Its location is its child's; dragging it moves or
// resizes the child.
class RubberbandLayer : public PositionedLayer {
 public:
  RubberbandLayer() : PositionedLayer(LayerKind::kRubberband) {}

  PositionedLayer* child = nullptr;
  float min_width = 10;
  float min_height = 10;
  ResizingHandler on_resizing;
};

inline BitmapLayer* AsBitmapLayer(PositionedLayer* layer) {
  return layer && layer->Kind() == LayerKind::kBitmap ? static_cast<BitmapLayer*>(layer) : nullptr;
}
inline const BitmapLayer* AsBitmapLayer(const PositionedLayer* layer) {
  return layer && layer->Kind() == LayerKind::kBitmap ? static_cast<const BitmapLayer*>(layer)
                                                      : nullptr;
}

}  // namespace lumetta
