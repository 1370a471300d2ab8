#include "core/decoration/stc_form.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {

// A tool window: it stays above the main window while the user points at the
// picture, and never takes the keyboard from it.
QDialog* MakeStcView(Form& form, QWidget* parent) {
  auto* view = new FormDialog(ModelOf<TSTC>(form), parent);
  FormBinder& bind = view->binder();
  QLabel* swatch = bind.ColorSwatch("Panel1");
  swatch->setMinimumHeight(24);
  view->Arrange({bind.Label("Label1"), bind.Label("Label2"), swatch}, {bind.PushButton("Button2")});
  view->setWindowFlag(Qt::Tool);
  view->setWindowFlag(Qt::WindowStaysOnTopHint);
  view->setAttribute(Qt::WA_ShowWithoutActivating);
  return view;
}

}  // namespace lumetta
