#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/geometry/rotate_form.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {

// The angle's slider with its typed value beside it, the sampling choice
// under them; the hidden rotate button is bound but never shown.
QDialog* MakeRotateView(Form& form, QWidget* parent) {
  auto* view = new FormDialog(ModelOf<TPovor>(form), parent);
  FormBinder& bind = view->binder();
  QGroupBox* angle = bind.GroupBox("GroupBox1");
  auto* column = new QVBoxLayout(angle);
  auto* row = new QHBoxLayout;
  row->addWidget(bind.Label("Label1"));
  row->addWidget(bind.Slider("Angle"), 1);
  QLineEdit* typed = bind.Edit("Edit1");
  typed->setFixedWidth(typed->fontMetrics().horizontalAdvance(QStringLiteral("-1800")) + 16);
  row->addWidget(typed);
  column->addLayout(row);
  column->addWidget(bind.CheckBox("Inter"));
  bind.PushButton("Button1")->setParent(view);
  view->Arrange({angle}, {bind.PushButton("Button4"), bind.PushButton("Button2"),
                          bind.PushButton("Button3")});
  view->setMinimumWidth(420);
  return view;
}

}  // namespace lumetta
