#include "core/adjust/adjustment_form.h"

namespace lumetta {

AdjustmentForm::AdjustmentForm(std::string name, Services& services, Document& doc,
                               History& history)
    : Form(std::move(name), services), doc_(doc), history_(history) {}

void AdjustmentForm::RegisterButtons() {
  Register("Button3", Button3, LUMETTA_HANDLER(AdjustmentForm, Button3Click));
  Register("Button1", Button1, LUMETTA_HANDLER(AdjustmentForm, Button1Click));
  Register(
      "Button2", Button2, [this] { Close(ModalResult::kCancel); }, "Button2Click");
  DeclareButtons("Button1", "Button2");
}

void AdjustmentForm::FormActivate() {
  ZeroGauges();
  backup_.Take(doc_);
}

Bitmap32& AdjustmentForm::RestoredTarget() {
  backup_.Restore(history_, doc_);
  BitmapLayer* layer = doc_.SelectedBitmapLayer();
  return layer ? layer->bitmap : doc_.MainPicture();
}

void AdjustmentForm::ShowTarget() {
  const BitmapLayer* layer = doc_.SelectedBitmapLayer();
  doc_.Changed(layer ? std::optional(layer->location) : std::nullopt);
}

void AdjustmentForm::Button3Click() {
  ZeroGauges();
  RestoredTarget();
  ShowTarget();
}

bool AdjustmentForm::FormCloseQuery(ModalResult result) {
  if (result == ModalResult::kOk) history_.Commit();
  return true;
}

void AdjustmentForm::FormClose(ModalResult result) {
  if (result != ModalResult::kOk) {
    RestoredTarget();
    ShowTarget();
  }
  backup_.Clear();
}

}  // namespace lumetta
