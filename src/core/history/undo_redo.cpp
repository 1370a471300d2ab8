/*
 * Carries out Undo, Redo and TakeBack over the two slots. Undo copies the present state of the
 * part the undo slot covers into the redo slot, then PutBack moves the snapshot into the document
 * and commits. Redo does the same with the roles swapped. The kind picks the part: effect is a
 * bitmap, plus the picture layers when saved; size and crop are the main picture, with the layers
 * scaled or moved; geom is a layer's bitmap and location. A missing layer throws before either
 * slot is filled.
 */
#include <cmath>
#include <string>

#include "core/document/layer_geometry.h"
#include "core/error.h"
#include "core/history/history.h"

namespace lumetta {

// A slot refers to its layer by stack index, kept on the layer as the stack
// changes; a slot whose layer is gone is emptied then. Refusing here still
// guards a slot filled by hand (tests, a future command).
BitmapLayer& History::SlotLayer(const Glop& slot, const char* command) {
  BitmapLayer* layer = AsBitmapLayer(doc_.Layers().At(slot.layer_index));
  if (!layer)
    throw Error(std::string(command) + " is not possible: the layer it belongs to (layer " +
                std::to_string(slot.layer_index) + ") no longer exists.");
  return *layer;
}

Bitmap32& History::SnapshotTarget(const Glop& slot, const char* command) {
  if (slot.layer_index == kMainPictureIndex) return doc_.MainPicture();
  return SlotLayer(slot, command).bitmap;
}

// The layers follow the main picture back to the snapshot's size.
void History::ScaleLayers(const Bitmap32& target) {
  const Bitmap32& main = doc_.MainPicture();
  // This scales from the present main picture size to the snapshot's. For example, undoing a
  // resize from 800x600 back to 400x300 passes 800, 600, 400, 300.
  ScaleLayersWithPicture(doc_, main.Width(), main.Height(), target.Width(), target.Height());
}

// Re-selecting a selected layer fits the band to it again and ends any drag.
void History::PutBackLayer(BitmapLayer& layer, Glop&& from) {
  layer.bitmap = std::move(from.bitmap);
  doc_.SetLayerLocation(layer, from.location);
  if (doc_.Selected() == &layer) {
    doc_.SelectLayer(nullptr);
    doc_.SelectLayer(&layer);
  }
}

void History::PutBack(Glop& slot) {
  switch (slot.kind) {
    case HistoryKind::kEffect:
      // The snapshot bitmap is moved into the document, so no picture is allocated. The slot's
      // bitmap is left moved-from, and Commit below marks the slot empty.
      SnapshotTarget(slot, "Undo") = std::move(slot.bitmap);
      if (slot.with_layers) PutBackLayers(slot);
      break;
    case HistoryKind::kSize:
      // Layers are scaled while the main picture still has its present size, which ScaleLayers
      // reads as the size to scale from.
      ScaleLayers(slot.bitmap);
      doc_.MainPicture() = std::move(slot.bitmap);
      break;
    case HistoryKind::kGeom:
      PutBackLayer(SlotLayer(slot, "Undo"), std::move(slot));
      break;
    case HistoryKind::kCrop:
      doc_.MainPicture() = std::move(slot.bitmap);
      // Putting back a crop moves the layers by +dx, +dy and Redo moves them by -dx, -dy. With dx
      // 20 and dy 10, that is (20, 10) and then (-20, -10).
      MoveLayersBy(doc_, slot.dx, slot.dy);
      break;
    case HistoryKind::kNone:
      return;
  }
  // Commit empties the undo slot, so a second Undo does nothing; the redo slot stays as filled.
  Commit();
  doc_.Changed();
}

void History::Undo() {
  switch (undo_slot.kind) {
    case HistoryKind::kEffect: {
      const Bitmap32& target = SnapshotTarget(undo_slot, "Undo");
      // The present target is copied before PutBack overwrites it. The redo slot takes the same
      // layer index, so Redo reaches the same bitmap.
      FillFrom(redo_slot, HistoryKind::kEffect, target);
      NameLayer(redo_slot, undo_slot.layer_index);
      if (undo_slot.with_layers) SaveLayers(redo_slot);
      break;
    }
    case HistoryKind::kSize:
    case HistoryKind::kCrop:
      FillFrom(redo_slot, undo_slot.kind, doc_.MainPicture());
      // dx and dy travel with the slot so that Redo of a crop can move the layers again.
      redo_slot.dx = undo_slot.dx;
      redo_slot.dy = undo_slot.dy;
      break;
    case HistoryKind::kGeom: {
      const BitmapLayer& layer = SlotLayer(undo_slot, "Undo");
      FillFrom(redo_slot, HistoryKind::kGeom, layer.bitmap);
      NameLayer(redo_slot, undo_slot.layer_index);
      redo_slot.location = layer.location;
      break;
    }
    case HistoryKind::kNone:
      return;
  }
  // If filling the redo slot throws, PutBack never runs and the document is untouched.
  PutBack(undo_slot);
}

// Nothing here allocates a picture: the snapshot is moved into place.
void History::TakeBack() {
  // The redo slot is not filled here, so it keeps what it held.
  PutBack(undo_slot);
  if (!replaced_undo_) return;
  // Inside a command, the slot the record replaced comes back with its preview mark. Outside one,
  // replaced_undo_ is empty and the undo slot stays committed.
  undo_slot = std::move(*replaced_undo_);
  undo_holds_preview_ = replaced_holds_preview_;
  replaced_undo_.reset();
}

void History::EndCommand() {
  // Only the outermost EndCommand drops the kept slot. An EndCommand with no open command leaves
  // the depth at zero.
  if (command_depth_ > 0 && --command_depth_ == 0) replaced_undo_.reset();
}

void History::Redo() {
  switch (redo_slot.kind) {
    case HistoryKind::kEffect: {
      Bitmap32& target = SnapshotTarget(redo_slot, "Redo");
      FillFrom(undo_slot, HistoryKind::kEffect, target);
      NameLayer(undo_slot, redo_slot.layer_index);
      if (redo_slot.with_layers) SaveLayers(undo_slot);
      target = redo_slot.bitmap;
      if (redo_slot.with_layers) PutBackLayers(redo_slot);
      break;
    }
    case HistoryKind::kSize:
      // The present main picture goes into the undo slot before ScaleLayers reads its size and the
      // picture is replaced.
      RecordSizeUndo();
      ScaleLayers(redo_slot.bitmap);
      doc_.MainPicture() = redo_slot.bitmap;
      break;
    case HistoryKind::kGeom: {
      BitmapLayer& layer = SlotLayer(redo_slot, "Redo");
      FillFrom(undo_slot, HistoryKind::kGeom, layer.bitmap);
      NameLayer(undo_slot, redo_slot.layer_index);
      undo_slot.location = layer.location;
      // The undo slot is filled from the layer first; then the redo slot's bitmap and location are
      // moved into it.
      PutBackLayer(layer, std::move(redo_slot));
      break;
    }
    case HistoryKind::kCrop:
      RecordCropUndo();
      undo_slot.dx = redo_slot.dx;
      undo_slot.dy = redo_slot.dy;
      doc_.MainPicture() = redo_slot.bitmap;
      MoveLayersBy(doc_, -redo_slot.dx, -redo_slot.dy);
      break;
    case HistoryKind::kNone:
      return;
  }
  // The redo slot empties whatever its kind, so each redo is offered once.
  redo_slot.kind = HistoryKind::kNone;
  doc_.Changed();
}

}  // namespace lumetta
