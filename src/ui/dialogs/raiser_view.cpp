/*
 * Builds the TRaiser dialog: a form of a captioned step box, two radio buttons, a captioned color
 * row and a second step box, then three buttons at a minimum width of 320 px.
 */
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "core/decoration/raiser_form.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {

QDialog* MakeRaiserView(Form& form, QWidget* parent) {
  auto* view = new FormDialog(ModelOf<TRaiser>(form), parent);
  FormBinder& bind = view->binder();
  auto* fields = new QFormLayout;
  fields->addRow(bind.Caption("UpDown1"), bind.UpDown("UpDown1"));
  // Added alone, each radio button spans both columns of the form layout.
  fields->addRow(bind.RadioButton("CheckBox1"));
  fields->addRow(bind.RadioButton("OutBor"));
  // The color row pairs "Panel2" with the "Sb2" button under one caption.
  fields->addRow(bind.Caption("Panel2"), bind.ColorRow("Panel2", "Sb2"));
  fields->addRow(bind.Caption("Gran"), bind.UpDown("Gran"));
  view->Arrange({fields}, {bind.PushButton("ButtonYES"), bind.PushButton("Button2"),
                           bind.PushButton("Button3")});
  view->setMinimumWidth(320);
  return view;
}

}  // namespace lumetta
