#include "core/composition/album_form.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {

// The backgrounds in one row that scrolls sideways, "Apply" below.
QDialog* MakeAlbumView(Form& form, QWidget* parent) {
  auto* view = new FormDialog(ModelOf<TAlbum>(form), parent);
  FormBinder& bind = view->binder();
  ThumbnailGridOptions cards;
  cards.cell = {100, 100};
  cards.scrolling = Qt::Horizontal;
  ThumbnailGrid* grid = bind.Grid("ThumbView", cards);
  grid->setMinimumWidth(560);
  // One row of pictures: no room below it for rows it never has.
  grid->setMaximumHeight(grid->minimumHeight());
  view->Arrange({grid}, {bind.PushButton("Apply")});
  view->setFixedSize(view->sizeHint());
  return view;
}

}  // namespace lumetta
