#include "core/decoration/nadsha_form.h"

#include "core/decoration/layer_growth.h"
#include "core/decoration/shadow_glow.h"

namespace lumetta {

TNadSha::TNadSha(Services& services, Document& document, History& history)
    : Form("TNadSha", services), doc_(document), history_(history) {
  caption = "Добавление тени";
  SDAL.caption = "Размер и отдалённость";
  RSM.caption = "Уровень размытия";
  Register("SDAL", SDAL);
  Register("RSM", RSM);
  Register("Button1", Button1, LUMETTA_HANDLER(TNadSha, Button1Click));
  Register("Button2", Button2, LUMETTA_HANDLER(TNadSha, Button2Click));
  Register("Button3", Button3, LUMETTA_HANDLER(TNadSha, Button3Click));
  DeclareButtons("Button2", "Button3");
}

void TNadSha::FormActivate() {
  backup_.Clear();
  if (doc_.SelectedBitmapLayer()) backup_.Take(doc_);
}

// Only a layer is shadowed: without one taken there is nothing to put back.
bool TNadSha::PutBack() {
  if (backup_.Empty()) return false;
  backup_.Restore(history_, doc_);
  doc_.Changed();
  return true;
}

// The dialog's own gauges drive the shadow.
void TNadSha::Shadow() {
  BitmapLayer* layer = doc_.SelectedBitmapLayer();
  if (!layer) return;
  const int w = layer->bitmap.Width(), h = layer->bitmap.Height();
  AddDropShadow(layer->bitmap, SDAL.position, RSM.position);
  FollowGrownBitmap(doc_, *layer, w, h, 0, 0);
}

void TNadSha::Button1Click() {
  if (PutBack()) Shadow();
}

void TNadSha::Button2Click() {
  if (PutBack()) {
    history_.RecordGeometryUndo();
    Shadow();
  }
  backup_.Clear();
  Close(ModalResult::kOk);
}

void TNadSha::Button3Click() { Close(ModalResult::kCancel); }

void TNadSha::FormClose(ModalResult result) {
  if (result != ModalResult::kOk) PutBack();
  backup_.Clear();
}

}  // namespace lumetta
