/*
 * Builds the GIF type dialog: a text panel over a group box with four radio buttons in one row,
 * and one button.
 */
#include <QHBoxLayout>

#include "core/shell/gif_type_dialog.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {

QDialog* MakeGifTypeView(Form& form, QWidget* parent) {
  auto* view = new FormDialog(ModelOf<TGifType>(form), parent);
  FormBinder& bind = view->binder();
  QGroupBox* counts = bind.GroupBox("GroupBox1");
  auto* radios = new QHBoxLayout(counts);
  // Radios appear left to right in the listed order.
  for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"})
    radios->addWidget(bind.RadioButton(name));
  view->Arrange({bind.TextPanel("Panel1"), counts}, {bind.PushButton("Button1")});
  return view;
}

}  // namespace lumetta
