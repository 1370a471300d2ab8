#include <QGridLayout>
#include <QGroupBox>

#include "core/adjust/balance_form.h"
#include "core/adjust/brightness_form.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {
namespace {

// The tone dialogs' buttons: "Reset" apart on the left would need a layout of
// its own; beside OK and Cancel it reads the same and stays aligned.
void ArrangeWithButtons(FormDialog* view, QWidget* body) {
  FormBinder& bind = view->binder();
  view->Arrange(
      {body}, {bind.PushButton("Button1"), bind.PushButton("Button2"), bind.PushButton("Button3")});
  view->setFixedSize(view->sizeHint());
}

}  // namespace

// Names on the left, gauges stretching to the right.
QDialog* MakeBrightnessView(Form& form, QWidget* parent) {
  auto* view = new FormDialog(ModelOf<TBrid>(form), parent);
  FormBinder& bind = view->binder();
  auto* body = new QWidget;
  auto* grid = new QGridLayout(body);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(bind.Label("Label1"), 0, 0);
  grid->addWidget(bind.ReleaseSlider("GaugeBar1"), 0, 1);
  grid->addWidget(bind.Label("Label2"), 1, 0);
  grid->addWidget(bind.ReleaseSlider("GaugeBar2"), 1, 1);
  grid->setColumnMinimumWidth(1, 260);
  ArrangeWithButtons(view, body);
  return view;
}

// Each gauge between the two colors it moves towards.
QDialog* MakeBalanceView(Form& form, QWidget* parent) {
  auto* view = new FormDialog(ModelOf<TGamma>(form), parent);
  FormBinder& bind = view->binder();
  QGroupBox* balance = bind.GroupBox("GroupBox1");
  auto* grid = new QGridLayout(balance);
  const char* rows[3][3] = {{"Label1", "GaugeBar1", "Label2"},
                            {"Label3", "GaugeBar2", "Label4"},
                            {"Label5", "GaugeBar3", "Label6"}};
  for (int r = 0; r < 3; ++r) {
    grid->addWidget(bind.Label(rows[r][0]), r, 0, Qt::AlignRight);
    grid->addWidget(bind.ReleaseSlider(rows[r][1]), r, 1);
    grid->addWidget(bind.Label(rows[r][2]), r, 2);
  }
  grid->setColumnMinimumWidth(1, 240);
  QGroupBox* settings = bind.GroupBox("GroupBox2");
  auto* modes = new QHBoxLayout(settings);
  modes->addWidget(bind.RadioButton("Speed"));
  modes->addWidget(bind.RadioButton("Qval"));
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(balance);
  column->addWidget(settings);
  ArrangeWithButtons(view, body);
  return view;
}

}  // namespace lumetta
