#pragma once

#include <optional>

#include "core/document/document.h"
#include "core/history/glop.h"

namespace lumetta {

// The one step of undo and one step of redo, in memory, and the picture as
// it was opened. A recorder fills `undo_slot` before a command changes the
// document; Undo saves the present state of the same part into `redo_slot`
// and puts the snapshot back; Redo does the reverse.
class History {
 public:
  // Keeps the slots' layer indexes on their layers whenever the stack
  // changes: a slot follows its layer when layers move, and is emptied when
  // its layer is destroyed.
  explicit History(Document& doc);
  History(const History&) = delete;
  History& operator=(const History&) = delete;

  // "effect": the selected picture layer's bitmap, or the main picture when
  // no picture layer is selected.
  void RecordEffectUndo();
  // "effect" of the main picture whatever is selected.
  void RecordMainPictureEffectUndo();
  // The same, keeping the picture layers too: for the decoration and
  // composition previews, which may hide, remove or merge them. The slot
  // still reads as an "effect" of the main picture.
  void RecordMainPictureAndLayersUndo();
  // "size" and "crop": the main picture.
  void RecordSizeUndo();
  void RecordCropUndo();
  // "geom": the selected picture layer's bitmap, location and index.
  void RecordGeometryUndo();

  // `N17Click` and `N18Click`. A slot whose layer no longer exists raises
  // lumetta::Error and changes nothing.
  void Undo();
  void Redo();
  // Takes back a command that failed after it recorded: the snapshot goes
  // back as Undo puts it, but the redo slot keeps what it held, and inside
  // BeginCommand/EndCommand the undo slot the record replaced comes back.
  // Putting back moves the snapshot, so it needs no memory of its own.
  void TakeBack();
  // While a command runs, the undo slot its record replaces is kept (for
  // TakeBack), at the cost of one more picture until EndCommand. Nests.
  void BeginCommand() { ++command_depth_; }
  void EndCommand();
  // Grows with every record into the undo slot, so that a command can tell
  // whether it recorded before it failed.
  std::uint64_t UndoRecords() const { return undo_records_; }
  // Makes the last change final: Undo is no longer offered.
  void Commit() {
    undo_slot.kind = HistoryKind::kNone;
    undo_holds_preview_ = false;
  }
  // Empties both slots (a document that failed to open half-way).
  void Clear() {
    Commit();
    redo_slot.kind = HistoryKind::kNone;
  }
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

  // A preview has just recorded the undo slot: the next preview may take it
  // back. Any other recorder, Commit and Undo end that, so a preview never
  // undoes a command that came after the last preview.
  void MarkPreview() {
    undo_holds_preview_ = true;
    preview_pending = kPreviewPending;
  }
  bool UndoHoldsPreview() const {
    return undo_holds_preview_ && undo_slot.kind != HistoryKind::kNone;
  }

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
  void ScaleLayers(const Bitmap32& target);
  void PutBackLayer(BitmapLayer& layer, Glop&& from);
  void FillFrom(Glop& slot, HistoryKind kind, const Bitmap32& bitmap);
  // Puts the document back as `slot` holds it, its bitmap moved out.
  void PutBack(Glop& slot);
  // The picture layers into `slot`, and back from it.
  void SaveLayers(Glop& slot) const;
  void PutBackLayers(const Glop& slot);
  // Points the slot at stack position `index` (or kMainPictureIndex).
  void NameLayer(Glop& slot, int index) const;
  // After the stack changed: each slot's index follows its layer.
  void FollowLayers();

  Document& doc_;
  bool undo_holds_preview_ = false;
  std::uint64_t undo_records_ = 0;
  int command_depth_ = 0;
  // The undo slot the running command's record replaced, with its mark.
  std::optional<Glop> replaced_undo_;
  bool replaced_holds_preview_ = false;
};

}  // namespace lumetta
