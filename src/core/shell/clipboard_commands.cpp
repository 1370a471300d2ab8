#include "core/document/composite.h"
#include "core/document/layer_commands.h"
#include "core/shell/main_form.h"

// Cut, Copy and Paste through the clipboard's bitmap.

namespace lumetta {

constexpr const char* kCutNeedsFlatLayers =
    "Вы можете вырезать фрагмент только после того, как все слои будут склеены. Сейчас Вы можете "
    "лишь вырезать слой, предварительно выделив его.";

void TMainForm::N20Click() {
  const LayerCollection& layers = document_.Layers();
  if (document_.Selected() && layers.Count() > 1) {
    if (const BitmapLayer* picture = document_.SelectedBitmapLayer()) {
      services().SetClipboardBitmap(picture->bitmap);
      DeleteSelectedLayer(document_);
    } else if (layers.Count() > 2) {
      services().ShowMessage(kCutNeedsFlatLayers);
    }
  }
  document_.Changed();
}

void TMainForm::N21Click() {
  services().SetClipboardBitmap(RenderComposite(document_));
  document_.Changed();
}

// The pasted picture and its baseline copy exist before the document
// changes, so a picture too large to hold leaves everything as it was.
void TMainForm::N47Click() {
  if (!MainPicture().Empty() && !AskSaveChanges()) return;
  std::optional<Bitmap32> picture = services().ClipboardBitmap();
  Bitmap32 baseline = picture ? *picture : MainPicture();
  open_file_name.clear();
  save_file_name.clear();
  Menu("N3").enabled = true;
  if (picture) {
    document_.RemoveAllLayers();
    document_.ReplaceMainPicture(std::move(*picture));
    document_.photo_metadata = {};
    pnl_image.visible = !MainPicture().Empty();
    start_panel.start.visible = MainPicture().Empty();
  }
  document_.Invalidate();
  history_.baseline_picture = std::move(baseline);
  history_.Commit();
}

}  // namespace lumetta
