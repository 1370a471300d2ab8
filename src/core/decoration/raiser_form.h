#pragma once

#include "core/document/document.h"
#include "core/forms/form.h"
#include "core/history/history.h"
#include "core/history/preview_backup.h"

namespace lumetta {

// "Рельефный контур": a raised-and-sunken ridge along the edges of the
// selected layer (or the main picture), optionally outside a new border.
class TRaiser : public Form {
 public:
  // `border_width` is the decoration tab's border width, which sizes the
  // outer framing.
  TRaiser(Services& services, Document& document, History& history, const Gauge& border_width);

  void FormActivate() override;
  // OK: the contour, undoable.
  void OKIt();
  // Preview (the button captioned "Просмотр").
  void ButtonYESClick();
  // Cancel: the target as it was.
  void Button2Click();
  void CheckBox1Click();
  void OutBorClick();
  void Sb2Click();

  Gauge UpDown1{1, 39, 3};                                        // ridge width, percent
  RadioButton CheckBox1{"Внутреннее обрамление", "Frame", true};  // ridge inside the picture
  RadioButton OutBor{"Внешнее обрамление", "Frame"};              // ridge on a new border
  ColorPanel Panel2{0xC0C0C0};                                    // the border's color
  Button Sb2;                                                     // picks Panel2
  Gauge Gran{0, 100, 0};                                          // border growth, percent
  Button ButtonYES{"OK"};
  Button Button2{"Cancel"};
  Button Button3{"Просмотр"};

 protected:
  // Any close but OK, the title bar's included, puts the target back.
  void FormClose(ModalResult result) override;

 private:
  void Restore();
  void Preview();

  Document& doc_;
  History& history_;
  const Gauge& border_width_;
  PreviewBackup backup_;
};

}  // namespace lumetta
