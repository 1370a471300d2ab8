#pragma once

#include <cstdint>

#include "core/image/bitmap32.h"

namespace lumetta {

// What the preview panels need of the history: previews replace each other
// through the one undo slot, "Apply" commits, "Cancel" undoes.
class PreviewHistory {
 public:
  virtual ~PreviewHistory() = default;

  // Undo, as the Edit menu's entry does it.
  virtual void Undo() = 0;
  // Sets the undo slot's kind to "none": the last change stays.
  virtual void CommitUndo() = 0;

  // Redo, as the Edit menu's entry does it.
  virtual void Redo() = 0;
  // Puts back the snapshot of a command that failed after recording,
  // leaving the redo slot as it was.
  virtual void TakeBack() = 0;
  // Grows with every record into the undo slot.
  virtual std::uint64_t UndoRecords() const = 0;
  // Between these, the undo slot a record replaces is kept for TakeBack.
  virtual void BeginCommand() = 0;
  virtual void EndCommand() = 0;

  // Shared by the effect, decoration and composition previews: a preview
  // starts by taking back the last one only while the undo slot still holds
  // that preview's snapshot.
  virtual bool UndoHoldsPreview() const = 0;
  // Marks the undo slot as this preview's snapshot (and PreviewPending).
  virtual void MarkPreview() = 0;

  // The undo slot's bitmap while it holds an "effect" snapshot of the main
  // picture, else nullptr. An effect that recorded one has it as the picture
  // before the effect, so the accent blend needs no copy of its own.
  virtual const Bitmap32* MainPictureSnapshot() const = 0;
};

// A command that may fail after recording (a PreviewHistory or the History
// itself): while it runs, TakeBack can give back the undo slot as it was.
template <typename Slots>
class CommandScope {
 public:
  explicit CommandScope(Slots& history) : history_(history) { history_.BeginCommand(); }
  ~CommandScope() { history_.EndCommand(); }
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;

 private:
  Slots& history_;
};

// Runs `change` as a preview on `history` (a PreviewHistory or the History
// itself): the last preview is taken back first while the undo slot still
// holds it. A change that fails leaves the document and both slots as they
// were before, the preview it replaced included. `shown` tells the view
// either way.
template <typename PreviewSlots, typename Change, typename Shown>
void RunPreview(PreviewSlots& history, Change&& change, Shown&& shown) {
  const bool replaces_preview = history.UndoHoldsPreview();
  if (replaces_preview) history.Undo();
  try {
    CommandScope<PreviewSlots> command(history);
    const std::uint64_t records = history.UndoRecords();
    try {
      change();
    } catch (...) {
      if (history.UndoRecords() != records) history.TakeBack();
      throw;
    }
  } catch (...) {
    if (replaces_preview) {
      history.Redo();
      history.MarkPreview();
    }
    shown();
    throw;
  }
  shown();
  history.MarkPreview();
}

}  // namespace lumetta
