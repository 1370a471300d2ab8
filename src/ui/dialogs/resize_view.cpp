#include <QGridLayout>
#include <QGroupBox>

#include "core/geometry/resize_form.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {

// The two sides in a grid (name, box with its arrows, unit), the proportion
// box under them; the filter list below the group.
QDialog* MakeResizeView(Form& form, QWidget* parent) {
  auto* view = new FormDialog(ModelOf<TRasm>(form), parent);
  FormBinder& bind = view->binder();
  QGroupBox* settings = bind.GroupBox("GroupBox1");
  auto* grid = new QGridLayout(settings);
  grid->addWidget(bind.Label("Label1"), 0, 0);
  grid->addWidget(bind.NumberBox("Edit1"), 0, 1);
  grid->addWidget(bind.Label("Label3"), 0, 2);
  grid->addWidget(bind.Label("Label2"), 1, 0);
  grid->addWidget(bind.NumberBox("Edit2"), 1, 1);
  grid->addWidget(bind.Label("Label4"), 1, 2);
  grid->addWidget(bind.CheckBox("Prop"), 2, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  auto* method = new QHBoxLayout;
  method->addWidget(bind.Label("Label5"));
  method->addWidget(bind.DropDown("Resample"), 1);
  view->Arrange({settings, method}, {bind.PushButton("Button1"), bind.PushButton("Button2")});
  return view;
}

}  // namespace lumetta
