#pragma once

#include "core/image/bitmap32.h"

namespace lumetta {

// The value PreviewPending takes once a preview has run; it is never cleared.
constexpr int kPreviewPendingSet = 50;

// What the preview panels need of the history: previews replace each other
// through the one undo slot, "Apply" commits, "Cancel" undoes.
class PreviewHistory {
 public:
  virtual ~PreviewHistory() = default;

  // Undo, as the Edit menu's entry does it.
  virtual void Undo() = 0;
  // Sets the undo slot's kind to "none": the last change stays.
  virtual void CommitUndo() = 0;

  // Shared by the effect, decoration and composition previews.
  virtual int PreviewPending() const = 0;
  virtual void SetPreviewPending(int value) = 0;

  // The undo slot's bitmap while it holds an "effect" snapshot of the main
  // picture, else nullptr. An effect that recorded one has it as the picture
  // before the effect, so the accent blend needs no copy of its own.
  virtual const Bitmap32* MainPictureSnapshot() const = 0;
};

}  // namespace lumetta
