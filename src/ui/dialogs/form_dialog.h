#pragma once

#include <QDialog>
#include <initializer_list>
#include <string>
#include <variant>

#include "ui/binder/bound_view.h"

namespace lumetta {

// A dialog view: titled with the form's caption, its widgets made by its
// binder over the form model. A view's factory builds one and lays it out.
class FormDialog : public BoundView<QDialog> {
 public:
  FormDialog(Form& form, QWidget* parent);

  Form& form() const { return binder().form(); }
  // The widget showing the control registered as `name`, or nullptr.
  QWidget* WidgetFor(const std::string& name) const { return binder().WidgetFor(name); }
  // Reads the caption and every bound control back from the model.
  void Refresh();

  using Row = std::variant<QWidget*, QLayout*>;
  // Lays the dialog out: `rows` from the top, then `buttons` in a row on the
  // right. The form's OK button is the default, which Enter presses.
  void Arrange(std::initializer_list<Row> rows, std::initializer_list<QPushButton*> buttons);

 protected:
  // Escape presses the form's Cancel button, as a script's `close FORM
  // cancel` does; a form without one closes as by the title-bar button.
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace lumetta
