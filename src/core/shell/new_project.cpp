#include "core/document/zoom.h"
#include "core/effects/effect_backup.h"
#include "core/shell/main_form.h"

// "Новый проект": a blank picture of the size the new-project dialog gives.

namespace lumetta {

// The picture is made before the old document goes, so that a size that
// cannot be held leaves the document as it was. It becomes the baseline too:
// "Restore" then brings back the blank page, never an empty picture, and no
// undo slot of the old document can reach the new one.
void TMainForm::NewCanvas(int width, int height, Color32 color) {
  Bitmap32 canvas(width, height);
  canvas.Clear(color);
  document_.ResetDocument();
  document_.ReplaceMainPicture(std::move(canvas));
  history_.Clear();
  history_.TakeBaseline();
}

// A picture already open is offered for saving first, as Open does.
// Cancelled, the dialog leaves everything as it was: the document and its
// names, the status bar and the start panel.
void TMainForm::mnFileNewClick() {
  EmptyEffectBackup(effect_host_);
  if (!MainPicture().Empty() && !AskSaveChanges()) return document_.Invalidate();
  if (services().ShowModal(templates_) != ModalResult::kOk) return document_.Invalidate();
  open_file_name.clear();
  save_file_name.clear();
  NewCanvas(templates_.PictureWidth(), templates_.PictureHeight(), kOpaqueWhite);
  pnl_image.visible = true;
  Menu("Save1").enabled = Menu("N3").enabled = true;
  FitToWindow(document_);
  // A blank page holds no work yet: closing it asks nothing.
  MarkUnmodified();
  status_panels[0] = kNewCanvasName;
  status_panels[1] =
      std::to_string(MainPicture().Width()) + "x" + std::to_string(MainPicture().Height());
  start_panel.start.visible = false;
  document_.Invalidate();
}

}  // namespace lumetta
