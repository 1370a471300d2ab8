/*
 * Builds the TSbor dialog: two group boxes side by side, each a width number box and a color row,
 * then a check box and a grid of 32 px patterns with hints below, then three buttons. One helper
 * builds both groups from the control names it is given.
 */
#include <QFormLayout>
#include <QHBoxLayout>

#include "core/decoration/sbor_form.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {
namespace {

// "Ширина" with its arrows and "Цвет" with its button, in a group.
QGroupBox* WidthAndColor(FormBinder& bind, const char* group, const char* edit, const char* panel,
                         const char* button) {
  // The group box is the binder's, so its title comes from the model; the form layout fills it
  // directly.
  QGroupBox* box = bind.GroupBox(group);
  auto* rows = new QFormLayout(box);
  rows->addRow(bind.Caption(edit), bind.NumberBox(edit));
  rows->addRow(bind.Caption(panel), bind.ColorRow(panel, button));
  return box;
}

}  // namespace

QDialog* MakeSborView(Form& form, QWidget* parent) {
  auto* view = new FormDialog(ModelOf<TSbor>(form), parent);
  FormBinder& bind = view->binder();
  auto* groups = new QHBoxLayout;
  // The pairings are fixed by name: the first group shows "Edit2" with "Panel1", the second
  // "Edit1" with "Panel3".
  groups->addWidget(WidthAndColor(bind, "GroupBox1", "Edit2", "Panel1", "SpeedButton1"));
  groups->addWidget(WidthAndColor(bind, "GroupBox2", "Edit1", "Panel3", "SpeedButton4"));
  ThumbnailGridOptions patterns;
  patterns.cell = {32, 32};
  patterns.names = ThumbnailGridOptions::Names::kHintsBelow;
  // At least ten 32 px columns, so a row is at least 320 px of cells.
  patterns.min_columns = 10;
  ThumbnailGrid* list = bind.Grid("ListView1", patterns);
  // At least 236 px tall, so several rows of patterns show.
  list->setMinimumHeight(236);
  view->Arrange(
      {groups, bind.CheckBox("CheckBox1"), list},
      {bind.PushButton("Button1"), bind.PushButton("Button2"), bind.PushButton("Button3")});
  return view;
}

}  // namespace lumetta
