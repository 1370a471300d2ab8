#pragma once

#include "core/history/previewing_form.h"

namespace lumetta {

// "Рельефный контур": a raised-and-sunken ridge along the edges of the
// selected layer (or the main picture), optionally outside a new border.
class TRaiser : public PreviewingForm {
 public:
  // `border_width` is the decoration tab's border width, which sizes the
  // outer framing.
  TRaiser(Services& services, Document& document, History& history, const Gauge& border_width);

  // OK: the contour, undoable.
  void OKIt() { OkClick(); }
  // Preview (the button captioned "Просмотр").
  void ButtonYESClick() { PreviewClick(); }
  // Cancel: the target as it was.
  void Button2Click() { CancelClick(); }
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

 private:
  void Prepare() override { CheckBox1Click(); }
  void Preview() override;

  const Gauge& border_width_;
};

}  // namespace lumetta
