/*
 * Fills the main window's top toolbar with six tool buttons, the zoom drop-down showing nine rows
 * at once, the interpolation check box and two sizing buttons, in that order; the bar cannot be
 * moved.
 */
#include "ui/image_view/view_bar.h"

#include <QComboBox>

#include "ui/binder/form_binder.h"

namespace lumetta {
namespace {

constexpr int kZoomBoxRows = 9;

}  // namespace

ViewBar::ViewBar(Form& form, QWidget* parent) : BoundView(form, parent) {
  setObjectName("Panel9");
  setMovable(false);
  FormBinder& bind = binder();
  for (const char* name : {"btnOpen", "LbButton5", "btnPreview", "btnSave", "btnPrint", "btnSite"})
    addWidget(bind.ToolButton(name));
  QComboBox* zoom = bind.DropDown("ScaleCombo");
  zoom->setMaxVisibleItems(kZoomBoxRows);
  addWidget(zoom);
  addWidget(bind.CheckBox("ImageInterpolate"));
  addWidget(bind.ToolButton("btnActualSize"));
  addWidget(bind.ToolButton("btnFitToWindow"));
}

}  // namespace lumetta
