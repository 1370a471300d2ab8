#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/image/bitmap32.h"
#include "core/image/rect.h"

namespace lumetta {

// A picture layer as it was before a preview.
struct BeforeLayer {
  const Bitmap32* bitmap = nullptr;
  FloatRect location;
  bool visible = true;
  bool cropped = false;
};

// What the view paints in place of the document while the user compares a
// preview with the picture before it. Only the view reads it: the document,
// its history, its composite and what is saved stay the preview's. The
// pointers lead into the snapshot the preview recorded and are read afresh
// at every paint, so no change of the history can leave them dangling.
struct BeforeView {
  // The main picture before the preview, or nullptr when the preview did
  // not change it.
  const Bitmap32* main = nullptr;
  // The picture layer (by serial) whose bitmap the preview changed, and
  // that bitmap before it; 0 and nullptr when it changed the main picture.
  std::uint64_t layer_serial = 0;
  const Bitmap32* layer = nullptr;
  // A preview that may hide, remove or merge picture layers kept them all:
  // then these are painted instead of the document's picture layers.
  bool replaces_layers = false;
  std::vector<BeforeLayer> layers;
};

// Whether the view shows the picture before the preview, and where that
// picture is; the owner of the history fills `source`.
struct BeforeComparison {
  bool comparing = false;
  std::function<std::optional<BeforeView>()> source;

  // What the view paints instead of the document, if anything.
  std::optional<BeforeView> Shown() const {
    if (!comparing || !source) return std::nullopt;
    return source();
  }
};

}  // namespace lumetta
