// Buttons, radio buttons, check boxes and color swatches.
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "ui/binder/clickable_label.h"
#include "ui/binder/form_binder.h"
#include "ui/qt_text.h"

namespace lumetta {
namespace {

constexpr QSize kSwatchSize(40, 20);

}  // namespace

// Each button reports clicks to the model by name. The bound refresh rewrites the caption from the
// model and, when a checked flag is given, the check state, so the widget always shows what the
// model holds.
void FormBinder::BindButton(const std::string& name, QAbstractButton* button,
                            std::function<QString()> text, const bool* checked) {
  connect(button, &QAbstractButton::clicked, this, [this, name] { Click(name); });
  Bind(name, button, [button, text = std::move(text), checked] {
    button->setText(text());
    if (checked) button->setChecked(*checked);
  });
}

QPushButton* FormBinder::PushButton(const std::string& name) {
  const auto& button = Expect<Button>(name, "a push button");
  auto* push = new QPushButton(parent_);
  // The caption lambda holds a reference to the model's button, so that control must outlive this
  // binding.
  BindButton(name, push, [&button] { return QtCaption(button.caption); });
  return push;
}

QToolButton* FormBinder::ToolButton(const std::string& name) {
  const auto& button = Expect<Button>(name, "a tool button");
  auto* tool = new QToolButton(parent_);
  BindButton(name, tool, [&button] { return QtCaption(button.caption); });
  return tool;
}

QToolButton* FormBinder::ColorButton(const std::string& name) {
  const auto& button = Expect<Button>(name, "a color button");
  auto* tool = new QToolButton(parent_);
  BindButton(name, tool, [&button] {
    // A color button with no caption shows an ellipsis instead of an empty face.
    return button.caption.empty() ? QStringLiteral("...") : QtCaption(button.caption);
  });
  return tool;
}

QRadioButton* FormBinder::RadioButton(const std::string& name) {
  const auto& radio = Expect<lumetta::RadioButton>(name, "a radio button");
  auto* button = new QRadioButton(parent_);
  // The model keeps its group exclusive; Qt's own exclusivity would fight it.
  button->setAutoExclusive(false);
  BindButton(
      name, button, [&radio] { return QtCaption(radio.caption); }, &radio.checked);
  return button;
}

QCheckBox* FormBinder::CheckBox(const std::string& name) {
  const auto& check = Expect<lumetta::CheckBox>(name, "a check box");
  auto* box = new QCheckBox(parent_);
  BindButton(
      name, box, [&check] { return QtCaption(check.caption); }, &check.checked);
  return box;
}

QToolButton* FormBinder::ToggleButton(const std::string& name) {
  const Control& control =
      ExpectKind(name, {ControlKind::kCheckBox, ControlKind::kRadioButton}, "a toggle button");
  // Either kind is accepted. The checked pointer is chosen by kind, so the shared refresh reads
  // the right flag.
  const bool* checked = control.Kind() == ControlKind::kCheckBox
                            ? &static_cast<const lumetta::CheckBox&>(control).checked
                            : &static_cast<const lumetta::RadioButton&>(control).checked;
  auto* tool = new QToolButton(parent_);
  // The button is checkable so it can show the model's state. A click still goes through Click,
  // and the refresh then sets the face back to whatever the model decided.
  tool->setCheckable(true);
  BindButton(
      name, tool, [&control] { return QtCaption(control.caption); }, checked);
  return tool;
}

QLabel* FormBinder::ColorSwatch(const std::string& name) {
  const auto& panel = Expect<ColorPanel>(name, "a color swatch");
  auto* swatch = new ClickableLabel(parent_);
  swatch->setFrameShape(QFrame::Box);
  swatch->setMinimumSize(kSwatchSize);
  // Swatch clicks go to the model under the panel's name, just like a button.
  swatch->on_click = [this, name] { Click(name); };
  // A swatch that cannot be chosen fades toward the window, as the widgets
  // beside it grey out, so that its color does not look clickable.
  Bind(name, swatch, [swatch, &panel] {
    QColor color = QtColor(panel.color);
    if (!panel.enabled) {
      const QColor window = swatch->palette().color(QPalette::Window);
      // Fading keeps one third of the color and two thirds of the window. For example, red 255
      // over a window red of 240 gives (255 + 480) / 3 = 245.
      color = QColor((color.red() + 2 * window.red()) / 3, (color.green() + 2 * window.green()) / 3,
                     (color.blue() + 2 * window.blue()) / 3);
    }
    // The color is applied as a style-sheet background in #rrggbb form, so its alpha is dropped.
    swatch->setStyleSheet("background: " + color.name() + ";");
  });
  return swatch;
}

// Pressing sets the box on and letting go sets it off, each through its
// handler; the face never shows a checked state that could fight the press.
QPushButton* FormBinder::HoldButton(const std::string& name) {
  const auto& check = Expect<lumetta::CheckBox>(name, "a hold button");
  auto* push = new QPushButton(parent_);
  // Press and release write "on" and "off" rather than calling Click, so the model sees two state
  // changes and the box stays on only while held.
  connect(push, &QAbstractButton::pressed, this, [this, name] { Set(name, "on"); });
  connect(push, &QAbstractButton::released, this, [this, name] { Set(name, "off"); });
  Bind(name, push, [push, &check] { push->setText(QtCaption(check.caption)); });
  return push;
}

QHBoxLayout* FormBinder::PreviewButtons(const std::string& preview, const std::string& apply,
                                        const std::string& cancel, const std::string& compare) {
  auto* row = new QHBoxLayout;
  // The row order is preview (in bold), apply, cancel, then the hold-to-compare button.
  QPushButton* first = PushButton(preview);
  QFont bold = first->font();
  bold.setBold(true);
  first->setFont(bold);
  row->addWidget(first);
  row->addWidget(PushButton(apply));
  row->addWidget(PushButton(cancel));
  row->addWidget(HoldButton(compare));
  return row;
}

QHBoxLayout* FormBinder::ColorRow(const std::string& panel, const std::string& button) {
  auto* row = new QHBoxLayout;
  // A stretch factor of 1 gives the swatch the spare width, while the color button keeps its own
  // size.
  row->addWidget(ColorSwatch(panel), 1);
  row->addWidget(ColorButton(button));
  return row;
}

}  // namespace lumetta
