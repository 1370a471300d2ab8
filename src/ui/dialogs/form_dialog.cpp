/*
 * Implements the dialog base for form views. The constructor titles the window from the form's
 * caption and re-reads it after each binder action, Refresh re-reads caption and controls on
 * demand, Arrange installs the single vertical layout ending in the button row, and Escape is
 * routed to the form's cancel.
 */
#include "ui/dialogs/form_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "ui/qt_text.h"

namespace lumetta {
namespace {

// The narrowest a dialog opens; a view may set its own.
constexpr int kMinimumWidth = 320;

}  // namespace

FormDialog::FormDialog(Form& form, QWidget* parent) : BoundView(form, parent) {
  setWindowTitle(QtText(form.caption));
  setMinimumWidth(kMinimumWidth);
  // An action may change the caption, so the title is re-read after each Acted signal; `this` as
  // context drops the connection when the dialog is destroyed.
  connect(&binder(), &FormBinder::Acted, this,
          [this] { setWindowTitle(QtText(this->form().caption)); });
}

void FormDialog::Refresh() {
  setWindowTitle(QtText(form().caption));
  binder().Refresh();
}

void FormDialog::Arrange(std::initializer_list<Row> rows,
                         std::initializer_list<QPushButton*> buttons) {
  // The layout is installed on the dialog itself, so Arrange is called once per dialog.
  auto* layout = new QVBoxLayout(this);
  for (const Row& row : rows) {
    // A Row holds either a widget or a layout, so the else branch's std::get always finds a
    // layout.
    if (auto* const* widget = std::get_if<QWidget*>(&row))
      layout->addWidget(*widget);
    else
      layout->addLayout(std::get<QLayout*>(row));
  }
  auto* button_row = new QHBoxLayout;
  // The leading stretch pushes the buttons to the right.
  button_row->addStretch(1);
  for (QPushButton* button : buttons) button_row->addWidget(button);
  // The default button is found by the form's OK name, not among `buttons`; if no such widget
  // exists or it is not a QPushButton, no default is set.
  if (auto* ok = qobject_cast<QPushButton*>(WidgetFor(form().OkButton()))) ok->setDefault(true);
  layout->addLayout(button_row);
}

void FormDialog::keyPressEvent(QKeyEvent* event) {
  // Other keys, and Escape on a form with no Cancel button name, go to QDialog's own handling.
  if (!event->matches(QKeySequence::Cancel) || form().CancelButton().empty())
    return QDialog::keyPressEvent(event);
  binder().Act([this] { form().UserClose(ModalResult::kCancel); });
}

}  // namespace lumetta
