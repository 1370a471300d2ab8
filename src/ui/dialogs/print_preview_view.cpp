/*
 * Builds the print preview dialog: a fixed-size image view of the page on a gray desk, beside a
 * settings column with the printer and copies, orientation and fit radio groups, the printed size,
 * the zoom, a progress bar and a setup button. The mouse wheel over the page drives the model's
 * zoom one notch at a time. The whole window is sized by its layout.
 */
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>

#include "core/print/print_preview_form.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"
#include "ui/image_view/image_view_widget.h"

namespace lumetta {
namespace {

// The desk color drawn behind the page by the image view's background hook.
constexpr Color32 kDeskGray = 0xFF8A8A8Au;

QGroupBox* RadioGroup(FormBinder& bind, const std::string& name,
                      std::initializer_list<const char*> radios) {
  // Radios are stacked in one column in list order inside the bound group box.
  QGroupBox* group = bind.GroupBox(name);
  auto* column = new QVBoxLayout(group);
  for (const char* radio : radios) column->addWidget(bind.RadioButton(radio));
  return group;
}

QGroupBox* SizeGroup(FormBinder& bind) {
  // Made here with a fixed title, unlike the bound radio groups.
  auto* group = new QGroupBox("Printed Size");
  auto* grid = new QGridLayout(group);
  grid->addWidget(bind.Label("Label3"), 0, 0);
  grid->addWidget(bind.NumberBox("ImageWidth"), 0, 1);
  grid->addWidget(bind.Label("Label4"), 1, 0);
  grid->addWidget(bind.NumberBox("ImageHeight"), 1, 1);
  // The unit drop-down spans both rows, centered, so it stands beside both size boxes.
  grid->addWidget(bind.DropDown("Mera"), 0, 2, 2, 1, Qt::AlignVCenter);
  grid->addWidget(bind.CheckBox("propos"), 2, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  return group;
}

}  // namespace

// The page on the left, the printer's and the picture's settings on the
// right; the wheel over the page zooms in when turned away from the user.
QDialog* MakePrintPreviewView(Form& form, QWidget* parent) {
  auto& model = ModelOf<TPrintPreview>(form);
  auto* view = new FormDialog(model, parent);
  FormBinder& bind = view->binder();
  ImageViewHooks hooks;
  hooks.background = [] { return EditorBackground{false, kDeskGray}; };
  // Notches are signed: 3 calls PrintViewMouseWheelUp three times, -2 runs the second loop for n =
  // 0 and -1 and so calls Down twice, and 0 does neither.
  hooks.wheel = [&model](int notches) {
    for (int n = 0; n < notches; ++n) model.PrintViewMouseWheelUp();
    for (int n = 0; n > notches; --n) model.PrintViewMouseWheelDown();
  };
  ImageViewWidget* page =
      bind.ImageView("PrintView", model.PreviewDocument(), model.PreviewMouse(), std::move(hooks));
  // The view takes the model's own constant size, so its pixels match the page the model draws.
  page->setFixedSize(TPrintPreview::kViewWidth, TPrintPreview::kViewHeight);

  auto* printer = new QFormLayout;
  printer->addRow(bind.Label("Label1"), bind.DropDown("MyPrinters"));
  QAbstractSpinBox* copies = bind.NumberBox("Edit1");
  copies->setFixedWidth(90);
  printer->addRow(bind.Label("Label2"), copies);
  auto* zoom = new QFormLayout;
  zoom->addRow(bind.Label("Label5"), bind.DropDown("ScaleCombo"));

  auto* settings = new QVBoxLayout;
  settings->addLayout(printer);
  settings->addWidget(RadioGroup(bind, "GroupBox1", {"Book", "Album"}));
  settings->addWidget(RadioGroup(bind, "GroupBox2", {"Orig", "Fit", "Fill", "Custom"}));
  settings->addWidget(SizeGroup(bind));
  settings->addLayout(zoom);
  // Pushes the progress bar and setup button to the bottom of the column.
  settings->addStretch(1);
  settings->addWidget(bind.ProgressBar("Prog"));
  auto* setup_row = new QHBoxLayout;
  setup_row->addStretch(1);
  setup_row->addWidget(bind.PushButton("Button3"));
  settings->addLayout(setup_row);

  auto* body = new QHBoxLayout;
  body->addWidget(page);
  body->addSpacing(8);
  // The settings column takes any spare width; the page view is fixed.
  body->addLayout(settings, 1);
  view->Arrange({body}, {bind.PushButton("Button1"), bind.PushButton("Button2")});
  view->setMinimumWidth(TPrintPreview::kViewWidth + 300);
  // SetFixedSize keeps the window at the layout's size hint and blocks resizing by the user.
  view->layout()->setSizeConstraint(QLayout::SetFixedSize);
  return view;
}

}  // namespace lumetta
