#pragma once

#include "core/document/document.h"
#include "core/forms/form.h"
#include "core/history/history.h"
#include "core/history/preview_backup.h"

namespace lumetta {

// "Поворот": turns the selected picture layer by a whole number of degrees,
// previewed from a copy of the layer taken when the dialog shows.
class TPovor : public Form {
 public:
  TPovor(Services& services, Document& doc, History& history);

  void FormActivate() override;
  void AngleChange();
  void Edit1Change();
  // The rotation, always from the copy; Preview runs it as it is.
  void Button1Click();
  void Button3Click() { Button1Click(); }
  // OK: recorded for Undo, then rotated.
  void Button4Click() { Close(ModalResult::kOk); }
  void Button2Click() { Close(ModalResult::kCancel); }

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

 protected:
  // OK rotates for good here, so that a failed rotation keeps the dialog open.
  bool FormCloseQuery(ModalResult result) override;
  // Closed by anything but OK, the layer goes back as it was.
  void FormClose(ModalResult result) override;

 private:
  Document& doc_;
  History& history_;
  PreviewBackup backup_;
};

}  // namespace lumetta
