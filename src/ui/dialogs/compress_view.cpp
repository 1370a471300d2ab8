/*
 * Builds the compression dialog: the shared quality row, a heading above a number box and slider,
 * and one button.
 */
#include "core/shell/compress_dialog.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"
#include "ui/dialogs/quality_row_view.h"

namespace lumetta {

QDialog* MakeCompressView(Form& form, QWidget* parent) {
  // Kept by name because both the dialog and BindQualityRow need the same model.
  TCompress& model = ModelOf<TCompress>(form);
  auto* view = new FormDialog(model, parent);
  FormBinder& bind = view->binder();
  const QualityRowView quality = BindQualityRow(bind, model.quality);
  view->Arrange({quality.heading, quality.row}, {bind.PushButton("Button1")});
  return view;
}

}  // namespace lumetta
