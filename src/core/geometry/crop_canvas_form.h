#pragma once

#include <functional>

#include "core/document/document.h"
#include "core/forms/form.h"
#include "core/history/history.h"

namespace lumetta {

// "Crop": the tool window beside the crop rectangle. Its ratio holds while
// the rectangle is resized; "ОК" runs the main window's crop, which stays
// final (Undo is not offered). Every other way of closing the window (its
// "Cancel", Escape, the title-bar button) removes the rectangle, so that the
// frame never outlives its tool.
class TCropCanvas : public Form {
 public:
  // `crop` is the main window's crop command.
  TCropCanvas(Services& services, Document& doc, History& history, std::function<void()> crop);

  void FormActivate() override;
  void Button1Click();
  void Button2Click();

  Label Label1{"Proportons"};  // names the ratio list
  DropDown CropsP{{"Free", "1 : 1", "Golden Mean", "16 : 9", "10 x 15", "15 x 21"}, 0};  // ratio
  CheckBox Obrat{"Portrait"};  // the ratio's inverse
  Button Button1{"ОК"};        // crops and closes
  Button Button2{"Cancel"};    // removes the rectangle and closes

 protected:
  void FormClose(ModalResult result) override;

 private:
  Document& doc_;
  History& history_;
  std::function<void()> crop_;
};

}  // namespace lumetta
