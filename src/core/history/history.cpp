#include "core/history/history.h"

#include <string>

#include "core/error.h"

namespace lumetta {

History::History(Document& doc) : doc_(doc) {
  doc_.on_layer_deleting = [this](int index) { LayerDeleted(index); };
}

void History::LayerDeleted(int index) {
  for (Glop* slot : {&undo_slot, &redo_slot}) {
    if (slot->layer_index == index) slot->kind = HistoryKind::kNone;
    if (slot->layer_index > index && slot->layer_index != kMainPictureIndex) --slot->layer_index;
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

void History::RestoreBaseline() {
  doc_.MainPicture() = baseline_picture;
  undo_slot.kind = HistoryKind::kNone;
  doc_.Changed();
}

void History::FillFrom(Glop& slot, HistoryKind kind, const Bitmap32& bitmap) {
  slot.bitmap = bitmap;
  slot.kind = kind;
}

}  // namespace lumetta
