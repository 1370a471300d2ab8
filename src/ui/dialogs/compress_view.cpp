#include "ui/dialogs/compress_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "core/shell/compress_dialog.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {
namespace {

// One Qt spin box is both the number box and its spin buttons: typing goes
// to ImageWidth, the arrows and arrow keys to UpDown1.
class QualitySpinBox : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;
  std::function<void(int value)> on_step;

  void stepBy(int steps) override {
    if (on_step) on_step(value() + steps * singleStep());
  }
};

class CompressView : public FormDialog {
 public:
  CompressView(TCompress& form, QWidget* parent) : FormDialog(form, parent) {
    auto* spin = new QualitySpinBox(this);
    const auto show = [spin, &form] {
      const QSignalBlocker quiet(spin);
      spin->setRange(static_cast<int>(form.ImageWidth.min), static_cast<int>(form.ImageWidth.max));
      spin->setValue(static_cast<int>(std::lround(form.ImageWidth.value)));
    };
    Bind("ImageWidth", spin, show);
    Bind("UpDown1", spin, show);
    spin->on_step = [this](int value) {
      Act([this, value] { this->form().UserSet(EntryOf("UpDown1"), std::to_string(value)); });
    };
    connect(spin, &QSpinBox::valueChanged, this, [this](int value) {
      Act([this, value] { this->form().UserSet(EntryOf("ImageWidth"), std::to_string(value)); });
    });
    QSlider* slider = AddSlider("TrackBar1");
    QPushButton* save = AddButton("Button1");
    save->setDefault(true);

    auto* quality = new QHBoxLayout;
    quality->addWidget(spin);
    quality->addWidget(slider, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(AddLabel("Label1"));
    layout->addLayout(quality);
    layout->addLayout(buttons);
    setMinimumWidth(320);
  }
};

}  // namespace

QDialog* MakeCompressView(Form& form, QWidget* parent) {
  auto* compress = dynamic_cast<TCompress*>(&form);
  if (!compress) throw Error("The window " + form.Name() + " is not the JPEG options.");
  return new CompressView(*compress, parent);
}

}  // namespace lumetta
