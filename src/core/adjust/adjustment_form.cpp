/*
 * Shared base for the tone dialogs: registers Reset, OK and Cancel, chooses the selected picture
 * layer or the main picture as the target, and commits history only when the dialog closes with
 * OK.
 */
#include "core/adjust/adjustment_form.h"

namespace lumetta {

AdjustmentForm::AdjustmentForm(std::string name, Services& services, Document& doc,
                               History& history)
    : PreviewingForm(std::move(name), services, doc, history) {}

void AdjustmentForm::RegisterButtons() {
  Register("Button3", Button3, LUMETTA_HANDLER(AdjustmentForm, Button3Click));
  Register("Button1", Button1, LUMETTA_HANDLER(AdjustmentForm, Button1Click));
  // Cancel has no member handler of its own, so it is bound to CancelClick with an explicit
  // handler name.
  Register(
      "Button2", Button2, [this] { CancelClick(); }, "Button2Click");
  DeclareButtons("Button1", "Button2");
}

Bitmap32& AdjustmentForm::Target() {
  BitmapLayer* layer = doc_.SelectedBitmapLayer();
  // Without a selected picture layer the main picture is adjusted.
  return layer ? layer->bitmap : doc_.MainPicture();
}

void AdjustmentForm::ShowTarget() {
  const BitmapLayer* layer = doc_.SelectedBitmapLayer();
  // A layer passes its location to Changed; the main picture passes none.
  doc_.Changed(layer ? std::optional(layer->location) : std::nullopt);
}

void AdjustmentForm::Button3Click() {
  ZeroGauges();
  // Gauges are zeroed before the target is put back.
  PutBack();
}

bool AdjustmentForm::FormCloseQuery(ModalResult result) {
  // Closing is never refused; anything but OK leaves the history uncommitted.
  if (result == ModalResult::kOk) history_.Commit();
  return true;
}

}  // namespace lumetta
