#include <QGridLayout>

#include "core/geometry/crop_canvas_form.h"
#include "core/geometry/crop_layer_form.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"
#include "ui/image_view/image_view_widget.h"

namespace lumetta {

// A small tool window that floats over the picture while the rectangle is
// drawn, so both stay in reach.
QDialog* MakeCropCanvasView(Form& form, QWidget* parent) {
  auto* view = new FormDialog(ModelOf<TCropCanvas>(form), parent);
  view->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
  FormBinder& bind = view->binder();
  auto* ratio = new QGridLayout;
  ratio->addWidget(bind.Label("Label1"), 0, 0);
  ratio->addWidget(bind.DropDown("CropsP"), 0, 1);
  ratio->addWidget(bind.CheckBox("Obrat"), 1, 1);
  ratio->setColumnStretch(1, 1);
  view->Arrange({ratio}, {bind.PushButton("Button1"), bind.PushButton("Button2")});
  return view;
}

// The darkened layer in a view of the dialog's own, at the window's size.
QDialog* MakeCropLayerView(Form& form, QWidget* parent) {
  auto& model = ModelOf<TCropLa>(form);
  auto* view = new FormDialog(model, parent);
  FormBinder& bind = view->binder();
  ImageViewHooks hooks;
  hooks.background = [] { return EditorBackground{}; };
  ImageViewWidget* image =
      bind.ImageView("Cropos", model.CroposDocument(), model.CroposMouse(), std::move(hooks));
  image->setFixedSize(TCropLa::kViewWidth, TCropLa::kViewHeight);
  view->Arrange({image}, {bind.PushButton("Button2"), bind.PushButton("Button4")});
  return view;
}

}  // namespace lumetta
