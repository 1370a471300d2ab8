#include <QHBoxLayout>

#include "core/shell/webp_options_dialog.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {

// The JPEG dialog's quality row under a "Lossless" choice; one spin box
// shows the quality box and its arrows.
QDialog* MakeWebpOptionsView(Form& form, QWidget* parent) {
  auto* view = new FormDialog(ModelOf<TWebpOptions>(form), parent);
  FormBinder& bind = view->binder();
  auto* quality = new QHBoxLayout;
  quality->addWidget(bind.NumberBox("Quality", "QualityArrows"));
  quality->addWidget(bind.Slider("QualitySlider"), 1);
  view->Arrange({bind.CheckBox("Lossless"), bind.Label("QualityLabel"), quality},
                {bind.PushButton("Save")});
  return view;
}

}  // namespace lumetta
