#pragma once

#include "core/history/previewing_form.h"

namespace lumetta {

// "Поворот": turns the selected picture layer by a whole number of degrees,
// previewed from a copy of the layer taken when the dialog shows.
class TPovor : public PreviewingForm {
 public:
  TPovor(Services& services, Document& doc, History& history);

  void AngleChange();
  void Edit1Change();
  // The rotation, always from the copy; Preview runs it as it is.
  void Button1Click() { PreviewClick(); }
  void Button3Click() { Button1Click(); }
  // OK: recorded for Undo, then rotated.
  void Button4Click() { Close(ModalResult::kOk); }
  void Button2Click() { CancelClick(); }

  static constexpr const char* kRangeMessage =
      "Значения могут лежать в диапазоне от -180 до 180 градусов.";

  Panel GroupBox1{"Угол поворота"};                 // frames the angle
  Label Label1{"Угол (в градусах)"};                // names the angle box
  Gauge Angle{-180, 180, 0};                        // the angle, dragged
  Edit Edit1{"0"};                                  // the angle, typed
  CheckBox Inter{"Билинейная интерполяция", true};  // bilinear, else nearest
  Button Button4{"OK"};                             // rotates for good
  Button Button2{"Cancel"};                         // puts the layer back
  Button Button3{"Preview"};                        // shows the rotation
  Button Button1{"Rotate"};                         // hidden: the rotation itself

 private:
  // Only a picture layer turns.
  void Prepare() override;
  void Preview() override;
  // OK rotates for good however the dialog is closed by it, and a failed
  // rotation keeps the dialog open.
  bool FormCloseQuery(ModalResult result) override;
};

}  // namespace lumetta
