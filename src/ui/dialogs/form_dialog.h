#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/forms/form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace lumetta {

// The base of every dialog view: widgets bound to the form model's controls
// by their registered names. What the user does goes to the model (the value
// into the control, then its handler); after every handler all widgets are
// read back from the model, so behaviour stays in the model alone.
class FormDialog : public QDialog {
  Q_OBJECT

 public:
  FormDialog(Form& form, QWidget* parent);

  Form& form() const { return form_; }
  // The widget showing the control registered as `name`, or nullptr.
  QWidget* WidgetFor(const std::string& name) const;
  // Reads every bound control back into its widget.
  void Refresh();

 protected:
  QLabel* AddLabel(const std::string& name);
  // A framed line of text: a panel whose only content is its caption.
  QLabel* AddTextPanel(const std::string& name);
  QGroupBox* AddGroupBox(const std::string& name);
  QPushButton* AddButton(const std::string& name);
  QRadioButton* AddRadioButton(const std::string& name);
  QSlider* AddSlider(const std::string& name);

  // Shows `name` with `widget`; `refresh` copies the control into it.
  void Bind(const std::string& name, QWidget* widget, std::function<void()> refresh);
  const Form::Entry& EntryOf(const std::string& name) const;
  // The control registered as `name`, checked to be of `kind`.
  Control* ControlOf(const std::string& name, ControlKind kind) const;
  // Runs what the user did on the model, shows any error it raises (a slot
  // must not let it through Qt) and refreshes the view.
  void Act(const std::function<void()>& action);

 private:
  Form& form_;
  std::map<std::string, QWidget*> widgets_;
  std::vector<std::function<void()>> refreshers_;
};

}  // namespace lumetta
