/*
 * Builds the mask dialog: a thumbnail grid of 65 px cells with names below, at least three
 * columns, then the "Obrat" check box and three buttons.
 */
#include "core/decoration/maski_form.h"
#include "ui/binder/thumbnail_grid.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {

QDialog* MakeMaskiView(Form& form, QWidget* parent) {
  auto* view = new FormDialog(ModelOf<TMaski>(form), parent);
  FormBinder& bind = view->binder();
  ThumbnailGridOptions masks;
  masks.cell = {65, 65};
  masks.names = ThumbnailGridOptions::Names::kBelow;
  masks.min_columns = 3;
  ThumbnailGrid* grid = bind.Grid("View", masks);
  // At least 260 px tall so several rows of masks show.
  grid->setMinimumHeight(260);
  view->Arrange(
      {grid, bind.CheckBox("Obrat")},
      {bind.PushButton("Button2"), bind.PushButton("Button4"), bind.PushButton("Button3")});
  return view;
}

}  // namespace lumetta
