/*
 * Implements the owned layer stack as a vector of unique pointers, where position is stacking
 * order. SetIndex, Remove and Clear call Restacked, so holders of indices can follow; Add does
 * not, since it only appends on top. Serials from Add name a layer whatever its index.
 */
#include "core/document/layer_collection.h"

#include <algorithm>

namespace lumetta {

PositionedLayer* LayerCollection::At(int index) const {
  // An index out of range gives null instead of failing.
  if (index < 0 || index >= Count()) return nullptr;
  return layers_[static_cast<std::size_t>(index)].get();
}

int LayerCollection::IndexOf(const PositionedLayer* layer) const {
  // This is a linear search by address; a layer not in the stack, or null, gives -1.
  for (std::size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].get() == layer) return static_cast<int>(i);
  return -1;
}

void LayerCollection::SetIndex(PositionedLayer& layer, int index) {
  const int from = IndexOf(&layer);
  if (from < 0) return;
  // Because `from` was found, the stack is not empty and Count() - 1 is a valid bound.
  const int to = std::clamp(index, 0, Count() - 1);
  auto first = layers_.begin();
  // Rotating shifts the layers in between by one: moving index 1 to 3 in [A,B,C,D] gives
  // [A,C,D,B], and moving 3 to 1 gives [A,D,B,C].
  if (to > from)
    std::rotate(first + from, first + from + 1, first + to + 1);
  else if (to < from)
    std::rotate(first + to, first + from, first + from + 1);
  if (to != from) Restacked();
}

void LayerCollection::Remove(PositionedLayer& layer) {
  const int index = IndexOf(&layer);
  if (index < 0) return;
  // Erasing the unique pointer destroys the layer, so references to it are dangling afterwards.
  layers_.erase(layers_.begin() + index);
  Restacked();
}

void LayerCollection::Clear() {
  // Clearing an empty stack sends no restack notification.
  if (layers_.empty()) return;
  layers_.clear();
  Restacked();
}

int LayerCollection::IndexOfSerial(std::uint64_t serial) const {
  for (std::size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i]->Serial() == serial) return static_cast<int>(i);
  return -1;
}

}  // namespace lumetta
