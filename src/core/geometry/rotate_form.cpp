/*
 * Dialog that rotates the selected picture layer. The gauge and the text box keep the angle in
 * step. Preview goes through RotateSelectedLayer, and closing with OK calls Keep. Prepare refuses
 * to run without a picture layer.
 */
#include "core/geometry/rotate_form.h"

#include "core/geometry/free_rotation.h"

namespace lumetta {

TPovor::TPovor(Services& services, Document& doc, History& history)
    : PreviewingForm("TPovor", services, doc, history) {
  caption = "Поворот";
  // Hidden, but still registered, so its handler keeps working.
  Button1.visible = false;
  Register("GroupBox1", GroupBox1);
  Register("Label1", Label1);
  Register("Angle", Angle, LUMETTA_HANDLER(TPovor, AngleChange));
  Register("Edit1", Edit1, LUMETTA_HANDLER(TPovor, Edit1Change));
  Register("Inter", Inter);
  Register("Button4", Button4, LUMETTA_HANDLER(TPovor, Button4Click));
  Register("Button2", Button2, LUMETTA_HANDLER(TPovor, Button2Click));
  Register("Button3", Button3, LUMETTA_HANDLER(TPovor, Button3Click));
  Register("Button1", Button1, LUMETTA_HANDLER(TPovor, Button1Click));
  DeclareButtons("Button4", "Button2");
}

void TPovor::Prepare() {
  if (!doc_.SelectedBitmapLayer()) throw Error("Select a picture layer first.");
}

void TPovor::AngleChange() { Edit1.text = std::to_string(Angle.position); }

// A sign alone is a negative or positive angle being typed, not an error.
void TPovor::Edit1Change() {
  const std::string& text = Edit1.text;
  if (text.empty() || text == "-" || text == "+") return;
  const int value = ParseInteger(text);
  // For out-of-range input, such as 200, it shows the message and leaves the gauge at the last
  // valid angle.
  if (value > Angle.max || value < Angle.min) {
    services().ShowMessage(kRangeMessage);
    return;
  }
  Angle.position = value;
}

void TPovor::Preview() {
  // The angle is the gauge's position, which typing changes only when the value is in range.
  RotateSelectedLayer(doc_, Angle.position,
                      Inter.checked ? TransformSampling::kBilinear : TransformSampling::kNearest);
}

bool TPovor::FormCloseQuery(ModalResult result) {
  if (result == ModalResult::kOk) Keep();
  return true;
}

}  // namespace lumetta
