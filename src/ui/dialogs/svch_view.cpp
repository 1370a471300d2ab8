/*
 * Builds the dialog for the TSVCH model: a color row and a slider in a two-column form, above two
 * push buttons, at least 300 pixels wide.
 */
#include <QFormLayout>
#include <QHBoxLayout>

#include "core/decoration/svch_form.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {

QDialog* MakeSvchView(Form& form, QWidget* parent) {
  auto* view = new FormDialog(ModelOf<TSVCH>(form), parent);
  FormBinder& bind = view->binder();
  auto* fields = new QFormLayout;
  fields->addRow(bind.Caption("Panel4"), bind.ColorRow("Panel4", "SpeedButton7"));
  fields->addRow(bind.Caption("SVS"), bind.Slider("SVS"));
  view->Arrange({fields}, {bind.PushButton("Button1"), bind.PushButton("Button2")});
  view->setMinimumWidth(300);
  return view;
}

}  // namespace lumetta
