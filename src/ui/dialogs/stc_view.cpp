#include <QShowEvent>

#include "core/decoration/stc_form.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {
namespace {

// A tool window near the main window's right edge, above it while the user
// points at the picture, never taking the keyboard from it.
class StcView : public FormDialog {
 public:
  using FormDialog::FormDialog;

 protected:
  void showEvent(QShowEvent* event) override {
    if (const QWidget* main = parentWidget()) {
      const QRect frame = main->frameGeometry();
      move(frame.left() + frame.width() - 340, frame.top() + 60);
    }
    FormDialog::showEvent(event);
  }
};

}  // namespace

QDialog* MakeStcView(Form& form, QWidget* parent) {
  auto* view = new StcView(ModelOf<TSTC>(form), parent);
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
