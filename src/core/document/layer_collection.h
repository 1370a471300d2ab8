#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/document/layer.h"

namespace lumetta {

// The ordered layer stack: index 0 at the bottom, drawn above the main
// picture in index order. The collection owns its layers.
class LayerCollection {
 public:
  int Count() const { return static_cast<int>(layers_.size()); }
  // The layer at `index`, or null when there is none.
  PositionedLayer* At(int index) const;
  // -1 when the layer is not in the stack.
  int IndexOf(const PositionedLayer* layer) const;
  bool Contains(const PositionedLayer* layer) const { return IndexOf(layer) >= 0; }

  // Puts the layer on top and returns it.
  template <typename T>
  T& Add(std::unique_ptr<T> layer) {
    T& added = *layer;
    added.serial_ = ++last_serial_;
    layers_.push_back(std::move(layer));
    return added;
  }
  // Moves the layer to `index`, clamped to 0..Count() - 1.
  void SetIndex(PositionedLayer& layer, int index);
  // Destroys the layer.
  void Remove(PositionedLayer& layer);
  void Clear();

  // The stack index of the layer with this serial, or -1 when it is gone.
  int IndexOfSerial(std::uint64_t serial) const;
  // Told after every move or removal of layers, so that whoever names layers
  // by index can follow them.
  std::function<void()> on_restacked;

  auto begin() const { return layers_.begin(); }
  auto end() const { return layers_.end(); }

 private:
  void Restacked() const {
    if (on_restacked) on_restacked();
  }

  std::vector<std::unique_ptr<PositionedLayer>> layers_;
  std::uint64_t last_serial_ = 0;
};

}  // namespace lumetta
