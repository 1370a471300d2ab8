#pragma once

#include <string>

#include "core/document/document.h"
#include "core/effects/effect_host.h"
#include "core/effects/preview_history.h"
#include "core/history/history.h"

namespace lumetta {

// The effects' view of the editor: the document they change, the history
// their previews go through, and the main window's shared state.
class DocumentEffectHost : public EffectHost, public PreviewHistory {
 public:
  DocumentEffectHost(Document& document, History& history, const std::string& data_folder,
                     WinColor& all_color)
      : document_(document), history_(history), data_folder_(data_folder), all_color_(all_color) {}

  Bitmap32& MainPicture() override { return document_.MainPicture(); }
  Bitmap32* SelectedLayerBitmap() override;
  void RecordEffectUndo() override { history_.RecordEffectUndo(); }
  void RecordMainPictureUndo() override { history_.RecordMainPictureEffectUndo(); }
  EffectWorkspace& Workspace() override { return workspace_; }
  // Re-selects a selected layer, so that its frame fits it, and reports the
  // change to the view.
  void PictureChanged() override;
  WinColor AllColor() const override { return all_color_; }
  void SetAllColor(WinColor color) override { all_color_ = color; }
  std::string DataFolder() const override { return data_folder_; }

  void Undo() override { history_.Undo(); }
  void Redo() override { history_.Redo(); }
  void TakeBack() override { history_.TakeBack(); }
  std::uint64_t UndoRecords() const override { return history_.UndoRecords(); }
  void BeginCommand() override { history_.BeginCommand(); }
  void EndCommand() override { history_.EndCommand(); }
  void CommitUndo() override { history_.Commit(); }
  bool UndoHoldsPreview() const override { return history_.UndoHoldsPreview(); }
  void MarkPreview() override { history_.MarkPreview(); }
  const Bitmap32* MainPictureSnapshot() const override;

 private:
  Document& document_;
  History& history_;
  const std::string& data_folder_;
  WinColor& all_color_;
  EffectWorkspace workspace_;
};

}  // namespace lumetta
