/*
 * Fills the undo slot before a command changes the document. Each recorder copies one bitmap
 * through FillFrom, which also drops any saved layers and counts the record. The effect and geom
 * recorders then point the slot at its layer.
 */
#include "core/error.h"
#include "core/history/history.h"

namespace lumetta {

void History::RecordEffectUndo() {
  if (const BitmapLayer* layer = doc_.SelectedBitmapLayer()) {
    FillFrom(undo_slot, HistoryKind::kEffect, layer->bitmap);
    // NameLayer must follow FillFrom: inside a command FillFrom may swap in a fresh Glop, which
    // would lose an index set earlier.
    NameLayer(undo_slot, doc_.SelectedIndex());
    return;
  }
  RecordMainPictureEffectUndo();
}

void History::RecordMainPictureEffectUndo() {
  FillFrom(undo_slot, HistoryKind::kEffect, doc_.MainPicture());
  NameLayer(undo_slot, kMainPictureIndex);
}

void History::RecordMainPictureAndLayersUndo() {
  RecordMainPictureEffectUndo();
  // SaveLayers comes after the recorder because FillFrom clears with_layers and empties the slot's
  // layers.
  SaveLayers(undo_slot);
}

void History::RecordSizeUndo() { FillFrom(undo_slot, HistoryKind::kSize, doc_.MainPicture()); }

void History::RecordCropUndo() { FillFrom(undo_slot, HistoryKind::kCrop, doc_.MainPicture()); }

void History::RecordGeometryUndo() {
  const BitmapLayer* layer = doc_.SelectedBitmapLayer();
  // Throwing before FillFrom leaves the undo slot and the record count untouched.
  if (!layer) throw Error("Select a picture layer first.");
  FillFrom(undo_slot, HistoryKind::kGeom, layer->bitmap);
  undo_slot.location = layer->location;
  NameLayer(undo_slot, doc_.SelectedIndex());
}

}  // namespace lumetta
