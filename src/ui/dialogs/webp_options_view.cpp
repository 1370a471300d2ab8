/*
 * Builds the WebP save-options dialog: a Lossless check box, then a quality heading and row bound
 * to the model's quality, with one Save button.
 */
#include "core/shell/webp_options_dialog.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"
#include "ui/dialogs/quality_row_view.h"

namespace lumetta {

// The JPEG dialog's quality row under a "Lossless" choice.
QDialog* MakeWebpOptionsView(Form& form, QWidget* parent) {
  TWebpOptions& model = ModelOf<TWebpOptions>(form);
  auto* view = new FormDialog(model, parent);
  FormBinder& bind = view->binder();
  const QualityRowView quality = BindQualityRow(bind, model.quality);
  view->Arrange({bind.CheckBox("Lossless"), quality.heading, quality.row},
                {bind.PushButton("Save")});
  return view;
}

}  // namespace lumetta
