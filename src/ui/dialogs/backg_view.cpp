/*
 * Builds the background dialog as a tool window: a three-row grid with each kind's radio button
 * and its settings (one color, a gradient type with two colors, a texture list), then a texture
 * thumbnail grid, a name edit and two buttons.
 */
#include <QGridLayout>
#include <QHBoxLayout>

#include "core/composition/backg_form.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {

// One row a kind: its radio button, then what it is set with.
QDialog* MakeBackgView(Form& form, QWidget* parent) {
  auto* view = new FormDialog(ModelOf<TBackg>(form), parent);
  // setWindowFlag adds Qt::Tool and keeps the other flags already set.
  view->setWindowFlag(Qt::Tool);
  FormBinder& bind = view->binder();
  auto* grid = new QGridLayout;
  grid->addWidget(bind.RadioButton("SK"), 0, 0);
  grid->addLayout(bind.ColorRow("SColor", "Col"), 0, 1);
  grid->addWidget(bind.RadioButton("GK"), 1, 0);
  auto* gradient = new QHBoxLayout;
  // All three parts have stretch 1, so they split the gradient row's width equally.
  gradient->addWidget(bind.DropDown("GradType"), 1);
  gradient->addLayout(bind.ColorRow("GC1", "Col1"), 1);
  gradient->addLayout(bind.ColorRow("GC2", "Col2"), 1);
  grid->addLayout(gradient, 1, 1);
  grid->addWidget(bind.RadioButton("TK"), 2, 0);
  grid->addWidget(bind.DropDown("RTX"), 2, 1);
  // Only column 1 stretches, so the radio buttons keep their natural width.
  grid->setColumnStretch(1, 1);
  ThumbnailGridOptions textures;
  textures.cell = {43, 43};
  // 43 px cells, at least eight to a row.
  textures.min_columns = 8;
  ThumbnailGrid* davis = bind.Grid("DAVIS", textures);
  davis->setMinimumHeight(120);
  view->Arrange({grid, davis, bind.Edit("TeName")},
                {bind.PushButton("Button1"), bind.PushButton("Button2")});
  return view;
}

}  // namespace lumetta
