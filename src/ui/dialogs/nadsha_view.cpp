/*
 * Builds the TNadSha dialog: two captioned sliders, "SDAL" over "RSM", above three buttons.
 */
#include <QFormLayout>

#include "core/decoration/nadsha_form.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {

QDialog* MakeNadShaView(Form& form, QWidget* parent) {
  auto* view = new FormDialog(ModelOf<TNadSha>(form), parent);
  FormBinder& bind = view->binder();
  auto* gauges = new QFormLayout;
  gauges->addRow(bind.Caption("SDAL"), bind.Slider("SDAL"));
  gauges->addRow(bind.Caption("RSM"), bind.Slider("RSM"));
  view->Arrange({gauges}, {bind.PushButton("Button2"), bind.PushButton("Button3"),
                           bind.PushButton("Button1")});
  // Raises the 320 px floor that FormDialog sets, giving the sliders more room.
  view->setMinimumWidth(360);
  return view;
}

}  // namespace lumetta
