#pragma once

#include "core/document/document.h"
#include "core/history/glop.h"

namespace lumetta {

// The one step of undo and one step of redo, in memory, and the picture as
// it was opened. A recorder fills `undo_slot` before a command changes the
// document; Undo saves the present state of the same part into `redo_slot`
// and puts the snapshot back; Redo does the reverse.
class History {
 public:
  // Keeps the slots' layer indexes right when the user deletes a layer.
  explicit History(Document& doc);
  History(const History&) = delete;
  History& operator=(const History&) = delete;

  // "effect": the selected picture layer's bitmap, or the main picture when
  // no picture layer is selected.
  void RecordEffectUndo();
  // "effect" of the main picture whatever is selected.
  void RecordMainPictureEffectUndo();
  // "size" and "crop": the main picture.
  void RecordSizeUndo();
  void RecordCropUndo();
  // "geom": the selected picture layer's bitmap, location and index.
  void RecordGeometryUndo();

  // `N17Click` and `N18Click`. A slot whose layer no longer exists raises
  // lumetta::Error and changes nothing.
  void Undo();
  void Redo();
  // Makes the last change final: Undo is no longer offered.
  void Commit() { undo_slot.kind = HistoryKind::kNone; }
  bool CanUndo() const { return undo_slot.kind != HistoryKind::kNone; }
  bool CanRedo() const { return redo_slot.kind != HistoryKind::kNone; }

  // Puts back a bitmap a dialog saved: the main picture for
  // kSavedMainPictureIndex, else layer `index` with `location`.
  void RestoreSavedBitmap(const Bitmap32& bitmap, int index, const FloatRect& location);
  // `BaselinePicture` := the main picture (after an open).
  void TakeBaseline() { baseline_picture = doc_.MainPicture(); }
  // "Restore" without its fitting: the main picture as opened, Undo empty.
  // Layers and the redo slot stay.
  void RestoreBaseline();

  // The deletion rule: a slot naming the deleted layer is emptied, one
  // naming a layer above it follows that layer down.
  void LayerDeleted(int index);

  Glop undo_slot;
  Glop redo_slot;
  Bitmap32 baseline_picture;
  // `PreviewPending`: 0, or kPreviewPending once any preview has run.
  int preview_pending = 0;
  static constexpr int kPreviewPending = 50;

 private:
  // The bitmap an "effect" or "geom" slot refers to; throws when it is gone.
  Bitmap32& SnapshotTarget(const Glop& slot, const char* command);
  BitmapLayer& SlotLayer(const Glop& slot, const char* command);
  void ScaleLayers(const Bitmap32& before);
  void MoveLayers(int dx, int dy);
  void PutBackLayer(BitmapLayer& layer, const Glop& from);
  static void FillFrom(Glop& slot, HistoryKind kind, const Bitmap32& bitmap);

  Document& doc_;
};

}  // namespace lumetta
