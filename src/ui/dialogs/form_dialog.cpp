#include "ui/dialogs/form_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <exception>

namespace lumetta {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Captions are shown as they stand: a '&' in a file name is no accelerator.
QString Literal(const std::string& s) { return Q(s).replace('&', "&&"); }

}  // namespace

FormDialog::FormDialog(Form& form, QWidget* parent) : QDialog(parent), form_(form) {
  setWindowTitle(Q(form.caption));
}

QWidget* FormDialog::WidgetFor(const std::string& name) const {
  const auto it = widgets_.find(name);
  return it == widgets_.end() ? nullptr : it->second;
}

void FormDialog::Refresh() {
  setWindowTitle(Q(form_.caption));
  for (const auto& refresh : refreshers_) refresh();
}

const Form::Entry& FormDialog::EntryOf(const std::string& name) const {
  const Form::Entry* entry = form_.Find(name);
  if (!entry) throw Error("The window " + form_.Name() + " has no control " + name + ".");
  return *entry;
}

Control* FormDialog::ControlOf(const std::string& name, ControlKind kind) const {
  Control* control = EntryOf(name).control;
  if (control->Kind() != kind)
    throw Error("The control " + name + " of " + form_.Name() + " is not what its view shows.");
  return control;
}

void FormDialog::Bind(const std::string& name, QWidget* widget, std::function<void()> refresh) {
  widget->setObjectName(Q(name));
  widgets_[name] = widget;
  refresh();
  refreshers_.push_back(std::move(refresh));
}

void FormDialog::Act(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    form_.services().ShowError(e.what());
  }
  Refresh();
}

QLabel* FormDialog::AddLabel(const std::string& name) {
  auto* label = new QLabel(this);
  Control* control = EntryOf(name).control;
  Bind(name, label, [label, control] {
    label->setText(Literal(control->caption));
    label->setVisible(control->visible);
  });
  return label;
}

QLabel* FormDialog::AddTextPanel(const std::string& name) {
  QLabel* panel = AddLabel(name);
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setAlignment(Qt::AlignCenter);
  panel->setMargin(6);
  return panel;
}

QGroupBox* FormDialog::AddGroupBox(const std::string& name) {
  auto* box = new QGroupBox(this);
  Control* control = EntryOf(name).control;
  Bind(name, box, [box, control] { box->setTitle(Literal(control->caption)); });
  return box;
}

QPushButton* FormDialog::AddButton(const std::string& name) {
  auto* button = new QPushButton(this);
  Control* control = ControlOf(name, ControlKind::kButton);
  Bind(name, button, [button, control] {
    button->setText(Literal(control->caption));
    button->setEnabled(control->enabled);
  });
  connect(button, &QPushButton::clicked, this,
          [this, name] { Act([this, &name] { form_.UserClick(EntryOf(name)); }); });
  return button;
}

QRadioButton* FormDialog::AddRadioButton(const std::string& name) {
  auto* radio = new QRadioButton(this);
  // The model keeps its group exclusive; Qt's own exclusivity would fight it.
  radio->setAutoExclusive(false);
  auto* control = static_cast<RadioButton*>(ControlOf(name, ControlKind::kRadioButton));
  Bind(name, radio, [radio, control] {
    const QSignalBlocker quiet(radio);
    radio->setText(Literal(control->caption));
    radio->setChecked(control->checked);
    radio->setEnabled(control->enabled);
  });
  connect(radio, &QRadioButton::clicked, this,
          [this, name] { Act([this, &name] { form_.UserClick(EntryOf(name)); }); });
  return radio;
}

QSlider* FormDialog::AddSlider(const std::string& name) {
  auto* slider = new QSlider(Qt::Horizontal, this);
  auto* gauge = static_cast<Gauge*>(ControlOf(name, ControlKind::kGauge));
  Bind(name, slider, [slider, gauge] {
    const QSignalBlocker quiet(slider);
    slider->setRange(gauge->min, gauge->max);
    slider->setValue(gauge->position);
    slider->setEnabled(gauge->enabled);
  });
  connect(slider, &QSlider::valueChanged, this, [this, name](int value) {
    Act([this, &name, value] { form_.UserSet(EntryOf(name), std::to_string(value)); });
  });
  return slider;
}

}  // namespace lumetta
