#include "core/composition/album_form.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {

// The ready backgrounds as a grid of named cards that scrolls down, with
// "Apply" and "Cancel" below; the window may grow to show more at once.
QDialog* MakeAlbumView(Form& form, QWidget* parent) {
  auto* view = new FormDialog(ModelOf<TAlbum>(form), parent);
  FormBinder& bind = view->binder();
  ThumbnailGridOptions cards;
  cards.cell = {120, 120};
  cards.names = ThumbnailGridOptions::Names::kBelow;
  cards.min_columns = 4;
  ThumbnailGrid* grid = bind.Grid("ThumbView", cards);
  grid->setMinimumHeight(2 * grid->gridSize().height() + 8);
  view->Arrange({grid}, {bind.PushButton("Apply"), bind.PushButton("Cancel")});
  view->resize(view->sizeHint().width() + 120, view->sizeHint().height() + 140);
  return view;
}

}  // namespace lumetta
