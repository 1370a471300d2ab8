#include <QHBoxLayout>

#include "core/shell/compress_dialog.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {

// One spin box shows the quality box and its arrows, the up-down UpDown1.
QDialog* MakeCompressView(Form& form, QWidget* parent) {
  auto* view = new FormDialog(ModelOf<TCompress>(form), parent);
  FormBinder& bind = view->binder();
  auto* quality = new QHBoxLayout;
  quality->addWidget(bind.NumberBox("ImageWidth", "UpDown1"));
  quality->addWidget(bind.Slider("TrackBar1"), 1);
  view->Arrange({bind.Label("Label1"), quality}, {bind.PushButton("Button1")});
  return view;
}

}  // namespace lumetta
