#pragma once

#include <cstdint>
#include <vector>

#include "core/image/bitmap32.h"
#include "core/image/rect.h"

namespace lumetta {

// `HistoryKind`: how a slot's snapshot is put back.
enum class HistoryKind {
  kNone,    // "none": the slot is empty
  kEffect,  // "effect": a picture layer's bitmap or the main picture
  kSize,    // "size": the main picture before a resize
  kCrop,    // "crop": the main picture before a canvas crop
  kGeom,    // "geom": one layer's bitmap and location
};

const char* HistoryKindName(HistoryKind kind);

// The layer index that stands for the main picture in a slot.
constexpr std::int32_t kMainPictureIndex = 777;
// The index RestoreSavedBitmap takes for the main picture.
constexpr std::int32_t kSavedMainPictureIndex = 999;

// A picture layer as a whole-document snapshot keeps it: the bitmap carries
// the opacity (its master alpha) and the filter.
struct SavedLayer {
  Bitmap32 bitmap;
  FloatRect location;
  int tag = 0;
  bool visible = true;
  bool cropped = false;
};

// One history slot (`Glop`). The bitmap is the slot's own copy.
struct Glop {
  Bitmap32 bitmap;
  HistoryKind kind = HistoryKind::kNone;
  // "effect" and "geom": the layer's stack index, or kMainPictureIndex. The
  // index follows the layer when the stack changes (see layer_serial).
  std::int32_t layer_index = 0;
  // The layer's serial: which layer the index means, whatever moved since.
  std::uint64_t layer_serial = 0;
  // "geom": the layer's location.
  FloatRect location;
  // "crop": the crop rectangle's rounded left and top, set by the crop command.
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  // An "effect" of the main picture taken by a preview that may hide,
  // remove or merge layers also keeps the picture layers, bottom first, so
  // that taking it back brings them back.
  bool with_layers = false;
  std::vector<SavedLayer> layers;
};

}  // namespace lumetta
