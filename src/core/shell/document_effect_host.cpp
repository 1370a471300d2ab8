/*
 * Lets effects reach the document and its history: the selected layer's pixels, a change notice,
 * and the main picture's copy held in the undo slot.
 */
#include "core/shell/document_effect_host.h"

namespace lumetta {

Bitmap32* DocumentEffectHost::SelectedLayerBitmap() {
  BitmapLayer* layer = document_.SelectedBitmapLayer();
  return layer ? &layer->bitmap : nullptr;
}

void DocumentEffectHost::PictureChanged() {
  if (PositionedLayer* layer = document_.Selected()) {
    document_.SelectLayer(nullptr);
    document_.SelectLayer(layer);
  }
  document_.Changed();
}

const Bitmap32* DocumentEffectHost::MainPictureSnapshot() const {
  const Glop& slot = history_.undo_slot;
  // Null unless the undo slot holds an effect recorded on the main picture.
  return slot.kind == HistoryKind::kEffect && slot.layer_index == kMainPictureIndex ? &slot.bitmap
                                                                                    : nullptr;
}

}  // namespace lumetta
