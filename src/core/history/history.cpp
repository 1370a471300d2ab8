#include "core/history/history.h"

#include <string>

#include "core/error.h"

namespace lumetta {

History::History(Document& doc) : doc_(doc) {
  doc_.Layers().on_restacked = [this] { FollowLayers(); };
}

void History::NameLayer(Glop& slot, int index) const {
  slot.layer_index = index;
  const PositionedLayer* layer = doc_.Layers().At(index);
  slot.layer_serial = index == kMainPictureIndex || !layer ? 0 : layer->Serial();
}

// Deleting a layer empties a slot of that layer and moves the slots of the
// layers above it down with them; reordering moves a slot with its layer.
void History::FollowLayers() {
  for (Glop* slot : {&undo_slot, &redo_slot}) {
    if (slot->kind == HistoryKind::kNone || slot->layer_index == kMainPictureIndex) continue;
    if (slot->kind != HistoryKind::kEffect && slot->kind != HistoryKind::kGeom) continue;
    const int index = doc_.Layers().IndexOfSerial(slot->layer_serial);
    if (index < 0) slot->kind = HistoryKind::kNone;
    if (index >= 0) slot->layer_index = index;
  }
}

void History::RestoreSavedBitmap(const Bitmap32& bitmap, int index, const FloatRect& location) {
  if (index == kSavedMainPictureIndex) {
    doc_.MainPicture() = bitmap;
    doc_.Changed();
    return;
  }
  BitmapLayer* layer = AsBitmapLayer(doc_.Layers().At(index));
  if (!layer)
    throw Error("The saved picture cannot be put back: layer " + std::to_string(index) +
                " no longer exists.");
  layer->bitmap = bitmap;
  doc_.SetLayerLocation(*layer, location);
}

void History::SaveLayers(Glop& slot) const {
  slot.with_layers = true;
  slot.layers.clear();
  for (const auto& layer : doc_.Layers())
    if (const BitmapLayer* picture = AsBitmapLayer(layer.get()))
      slot.layers.push_back(
          {picture->bitmap, picture->location, picture->tag, picture->visible, picture->cropped});
}

// The picture layers there are now give way to the saved ones; tool layers
// stay. Nothing is selected afterwards.
void History::PutBackLayers(const Glop& slot) {
  doc_.SelectLayer(nullptr);
  std::vector<PositionedLayer*> pictures;
  for (const auto& layer : doc_.Layers())
    if (layer->Kind() == LayerKind::kBitmap) pictures.push_back(layer.get());
  for (PositionedLayer* layer : pictures) doc_.DestroyLayer(*layer);
  for (const SavedLayer& saved : slot.layers) {
    BitmapLayer& layer = doc_.AddBitmapLayer();
    layer.bitmap = saved.bitmap;
    layer.location = saved.location;
    layer.tag = saved.tag;
    layer.visible = saved.visible;
    layer.cropped = saved.cropped;
  }
}

void History::RestoreBaseline() {
  doc_.MainPicture() = baseline_picture;
  Commit();
  doc_.Changed();
}

// The copy is made before anything else changes, so a shortage of memory
// leaves the slot as it was.
void History::FillFrom(Glop& slot, HistoryKind kind, const Bitmap32& bitmap) {
  if (&slot == &undo_slot && command_depth_ > 0 && !replaced_undo_) {
    Glop fresh;
    fresh.bitmap = bitmap;
    replaced_undo_ = std::move(undo_slot);
    replaced_holds_preview_ = undo_holds_preview_;
    undo_slot = std::move(fresh);
  } else {
    slot.bitmap = bitmap;
  }
  slot.kind = kind;
  slot.with_layers = false;
  slot.layers.clear();
  if (&slot != &undo_slot) return;
  undo_holds_preview_ = false;
  ++undo_records_;
}

}  // namespace lumetta
