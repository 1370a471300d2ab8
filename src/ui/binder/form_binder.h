#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "core/forms/form.h"
#include "ui/binder/thumbnail_grid.h"
#include "ui/image_view/image_view_widget.h"

namespace lumetta {

// The one binding between a form model and its Qt widgets. Each widget is
// made for a control registered on the form, named as it is registered and
// checked to be of a kind the widget can show. What the user does goes into
// the model (the value into the control, then its handler) through Act,
// which shows an error the handler raises; then every bound widget is read
// back from the model and Acted tells the owner to refresh the rest. Widgets
// hold no behaviour of their own, and a refresh never lets them signal.
//
// The header brings the widgets' own headers, so that a view needs no more.
// The views lay the widgets out; the binder makes them and keeps them in
// step with the model. It is a child of `parent`, and so are the widgets it
// makes until a layout takes them.
class FormBinder : public QObject {
  Q_OBJECT

 public:
  FormBinder(Form& form, QWidget* parent);

  Form& form() const { return form_; }
  // The widget bound to the control registered as `name`, or nullptr.
  QWidget* WidgetFor(const std::string& name) const;

  // Reads every bound control back into its widget.
  void Refresh();
  // Runs what the user did on the model: an error it raises is shown through
  // the form's services (a Qt slot must not let it through), then the view
  // refreshes and Acted is emitted.
  void Act(const std::function<void()>& action);

  // Text and containers. A caption label shows the caption of a control
  // bound elsewhere (a slider's "Thickness") and follows its visibility.
  QLabel* Label(const std::string& name);
  QLabel* TextPanel(const std::string& name);
  QLabel* Caption(const std::string& name);
  QGroupBox* GroupBox(const std::string& name);
  QWidget* Panel(const std::string& name);
  // A container the view made itself (a dock) whose visibility follows the
  // panel registered as `name`.
  void AdoptPanel(const std::string& name, QWidget* widget);
  // A label that clicks its control: underlined, in `color`, a hand cursor.
  QLabel* Link(const std::string& name, WinColor color);
  QLineEdit* Edit(const std::string& name);
  QTextEdit* RichText(const std::string& name);
  QProgressBar* ProgressBar(const std::string& name);

  // Buttons. A color button opens the color dialog through its handler; its
  // face shows "..." when the model gives it no caption.
  QPushButton* PushButton(const std::string& name);
  QToolButton* ToolButton(const std::string& name);
  QToolButton* ColorButton(const std::string& name);
  // A check box or radio button shown as a button that stays down while on.
  QToolButton* ToggleButton(const std::string& name);
  // A check box shown as a push button that is on only while held down.
  QPushButton* HoldButton(const std::string& name);
  // The previewing tabs' row: a bold Preview, then Apply, Cancel and the
  // hold button that shows the picture before the preview.
  QHBoxLayout* PreviewButtons(const std::string& preview, const std::string& apply,
                              const std::string& cancel, const std::string& compare);
  // Radio buttons stay exclusive through the model, not through Qt.
  QRadioButton* RadioButton(const std::string& name);
  QCheckBox* CheckBox(const std::string& name);
  // The swatch of a color panel; a click clicks the panel.
  QLabel* ColorSwatch(const std::string& name);
  // A color panel's swatch, stretching, with the button that picks it.
  QHBoxLayout* ColorRow(const std::string& panel, const std::string& button);

  // Numbers. A number box is a QSpinBox, or a QDoubleSpinBox when it has
  // decimals. Its arrows of its own (NumberArrows), or the gauge named
  // `up_down`, are the spin buttons, and their name leads to the spin box
  // too: typing goes to the number box, the arrows and arrow keys to the
  // up-down.
  QSlider* Slider(const std::string& name, Qt::Orientation orientation = Qt::Horizontal);
  // A slider whose handler is heavy (a preview): a drag reports its value
  // once, when the handle is let go.
  QSlider* ReleaseSlider(const std::string& name);
  QSpinBox* UpDown(const std::string& name);
  QAbstractSpinBox* NumberBox(const std::string& name, const std::string& up_down = {});

  // Lists. An editable drop-down sends every edit of its text; the caret
  // keeps its place when the model rewrites the text ("15" becoming "15%").
  QComboBox* DropDown(const std::string& name);
  QComboBox* FontDropDown(const std::string& name);
  QComboBox* ColorDropDown(const std::string& name);
  // An item list of picture files as a thumbnail grid or an icon list.
  ThumbnailGrid* Grid(const std::string& name, const ThumbnailGridOptions& options);
  // A view over a document the model exposes; its visibility follows the
  // panel registered as `name`. Errors go to the form's services unless the
  // hooks name another sink.
  ImageViewWidget* ImageView(const std::string& name, Document& document, ViewMouse& mouse,
                             ImageViewHooks hooks);

 signals:
  void Acted();

 private:
  struct Binding {
    QWidget* widget;
    const Control* control;
    std::function<void()> show;  // copies the control's own state
    bool follows_enabled = true;
    bool hidden_by_model = false;
  };

  // The entry registered as exactly `name`; an error names form and control.
  const Form::Entry& EntryOf(const std::string& name) const;
  // The name `control` is registered under; an error when it is not.
  const std::string& NameOf(const Control& control) const;
  // The control registered as `name` as a T; a clear error otherwise.
  template <typename T>
  T& Expect(const std::string& name, const char* shown_as) const {
    Control& control = *EntryOf(name).control;
    if (auto* typed = dynamic_cast<T*>(&control)) return *typed;
    throw WrongKind(name, control, shown_as);
  }
  Control& ExpectKind(const std::string& name, std::initializer_list<ControlKind> kinds,
                      const char* shown_as) const;
  Error WrongKind(const std::string& name, const Control& control, const char* shown_as) const;

  // Names `widget` after the control and shows the control in it from now on.
  void Bind(const std::string& name, QWidget* widget, std::function<void()> show);
  // Shows `control` in a widget that carries no name of its own.
  void Track(const Control& control, QWidget* widget, std::function<void()> show,
             bool follows_enabled = true);
  void Show(Binding& binding);
  // A second name for a widget that shows two controls (a spin box's arrows).
  void Alias(const std::string& name, QWidget* widget);

  // What the user did, by the control's registered name.
  void Set(const std::string& name, const std::string& value);
  void Click(const std::string& name);
  void Select(const std::string& name, int index);
  void DoubleClick(const std::string& name, int index);

  // Clicks `name` when the button is clicked; shows text() and, given, *checked.
  void BindButton(const std::string& name, QAbstractButton* button, std::function<QString()> text,
                  const bool* checked = nullptr);
  // A slider or spin box over a gauge.
  template <typename Widget>
  Widget* GaugeWidget(const std::string& name, const Gauge& gauge, Widget* widget);
  // A spin box (IntegerSpinBox or DecimalSpinBox) over a number box.
  template <typename Spin>
  Spin* NumberSpin(const std::string& name, const lumetta::NumberBox& box);
  // A combo box over a list control: `select` writes the user's pick.
  QComboBox* ListBox(const std::string& name, const lumetta::DropDown& list);

  Form& form_;
  QWidget* parent_;
  std::vector<Binding> bindings_;
  std::map<std::string, QWidget*> widgets_;
};

}  // namespace lumetta
