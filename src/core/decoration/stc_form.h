#pragma once

#include "core/document/document.h"
#include "core/document/view_mouse.h"
#include "core/forms/form.h"
#include "core/history/history.h"

namespace lumetta {

// "Прозрачный цвет": a small tool window that stays while the user points at
// the selected layer; the swatch shows the pixel under the pointer, and a
// click makes every pixel of exactly that color transparent, undoably.
// "Закрыть" ends the tool without a change.
class TSTC : public Form {
 public:
  TSTC(Services& services, Document& document, History& history, ViewMouse& mouse);

  void Button2Click() { Close(ModalResult::kCancel); }

  Label Label1{"Укажите цвет, который будет принят за прозрачный."};
  Label Label2{"Для применения - кликните левой кнопкой мыши."};
  ColorPanel Panel1;          // the color under the pointer
  Button Button2{"Закрыть"};  // ends the tool

 protected:
  // Turns the tool on: the view's cursor becomes the cross.
  void FormShow() override;
  void FormClose(ModalResult result) override;

 private:
  void ColorPicked(Color32 key);

  Document& doc_;
  History& history_;
  ViewMouse& mouse_;
};

}  // namespace lumetta
