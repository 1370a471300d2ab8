/*
 * Binds a form model to the Qt widgets made for its controls. Bind records each widget under its
 * control's name in widgets_ and appends a Binding to bindings_, and Refresh replays Show over
 * every binding. Show writes the control's state into the widget with the widget's signals
 * blocked, so updates from the model never re-enter the binder. User input reaches the model
 * through Set, Click, Select and DoubleClick, which all go through Act. Act runs the form call
 * under RunCommand with the form's error sink, then refreshes and emits Acted.
 */
#include "ui/binder/form_binder.h"

#include <QAction>
#include <QSignalBlocker>
#include <QToolBar>
#include <QWidget>
#include <algorithm>

#include "ui/qt_text.h"
#include "ui/run_command.h"

namespace lumetta {
namespace {

// A widget on a tool bar shows and hides through its action: the bar lays
// out actions, and hides widgets itself when they do not fit.
QAction* ToolBarActionOf(QWidget& widget) {
  // Only a widget whose direct parent is a tool bar counts; the action found is the one the bar
  // created for that widget.
  auto* bar = qobject_cast<QToolBar*>(widget.parentWidget());
  if (!bar) return nullptr;
  for (QAction* action : bar->actions())
    if (bar->widgetForAction(action) == &widget) return action;
  return nullptr;
}

}  // namespace

FormBinder::FormBinder(Form& form, QWidget* parent)
    : QObject(parent), form_(form), parent_(parent) {}

QWidget* FormBinder::WidgetFor(const std::string& name) const {
  const auto it = widgets_.find(name);
  return it == widgets_.end() ? nullptr : it->second;
}

const Form::Entry& FormBinder::EntryOf(const std::string& name) const {
  const auto& entries = form_.Entries();
  // A linear search by exact name. An unknown name throws when the widget is made, not later on.
  const auto it = std::find_if(entries.begin(), entries.end(),
                               [&name](const Form::Entry& e) { return e.name == name; });
  if (it == entries.end())
    throw Error("The window " + form_.Name() + " has no control " + name + ".");
  return *it;
}

const std::string& FormBinder::NameOf(const Control& control) const {
  // A reverse lookup by the control's address, not by any value it holds.
  for (const Form::Entry& entry : form_.Entries())
    if (entry.control == &control) return entry.name;
  throw Error("The window " + form_.Name() + " has a control that is not registered.");
}

Error FormBinder::WrongKind(const std::string& name, const Control& control,
                            const char* shown_as) const {
  return Error(form_.Name() + "." + name + " is a " + KindName(control.Kind()) +
               ", which its view cannot show as " + shown_as + ".");
}

Control& FormBinder::ExpectKind(const std::string& name, std::initializer_list<ControlKind> kinds,
                                const char* shown_as) const {
  Control& control = *EntryOf(name).control;
  // Checks the control's reported kind against the list, where Expect checks its dynamic type.
  if (std::find(kinds.begin(), kinds.end(), control.Kind()) == kinds.end())
    throw WrongKind(name, control, shown_as);
  return control;
}

void FormBinder::Bind(const std::string& name, QWidget* widget, std::function<void()> show) {
  widget->setObjectName(QtText(name));
  // emplace keeps the first widget under a name, so binding or aliasing the same name again leaves
  // WidgetFor returning the first one.
  widgets_.emplace(name, widget);
  Track(*EntryOf(name).control, widget, std::move(show));
}

void FormBinder::Track(const Control& control, QWidget* widget, std::function<void()> show,
                       bool follows_enabled) {
  bindings_.push_back({widget, &control, std::move(show), follows_enabled});
  // The binding is shown as soon as it is added, so a new widget starts in step with the model.
  // Its closure refers to the control, so the form must outlive the binder.
  Show(bindings_.back());
}

void FormBinder::Alias(const std::string& name, QWidget* widget) {
  // Called only for its check: an unregistered name throws before anything is created.
  EntryOf(name);
  // The widget's own object name is already taken by its first control, so a child QObject carries
  // the second name.
  auto* alias = new QObject(widget);
  alias->setObjectName(QtText(name));
  widgets_.emplace(name, widget);
}

// The binder shows again only what it hid itself, so that it never fights a
// container that hides widgets for its own reasons (a stack's other pages).
void FormBinder::Show(Binding& b) {
  const QSignalBlocker quiet(b.widget);
  if (b.follows_enabled) b.widget->setEnabled(b.control->enabled);
  b.widget->setToolTip(QtText(b.control->hint));
  if (QAction* action = ToolBarActionOf(*b.widget)) {
    action->setVisible(b.control->visible);
  } else if (b.hidden_by_model == b.control->visible) {
    b.widget->setVisible(b.control->visible);
    b.hidden_by_model = !b.control->visible;
  }
  // The widget-specific show runs last, while the blocker still holds its signals.
  if (b.show) b.show();
}

void FormBinder::Refresh() {
  for (Binding& binding : bindings_) Show(binding);
}

void FormBinder::Act(const std::function<void()>& action) {
  RunCommand(action, [this](const std::string& text) { form_.services().ShowError(text); });
  // The refresh runs even when the action failed, so the widgets show whatever state the model was
  // left in.
  Refresh();
  emit Acted();
}

void FormBinder::Set(const std::string& name, const std::string& value) {
  // Act runs the closure before it returns, so capturing the arguments by reference is enough.
  Act([this, &name, &value] { form_.UserSet(EntryOf(name), value); });
}

void FormBinder::Click(const std::string& name) {
  Act([this, &name] { form_.UserClick(EntryOf(name)); });
}

void FormBinder::Select(const std::string& name, int index) {
  Act([this, &name, index] { form_.UserSelect(EntryOf(name), index); });
}

void FormBinder::DoubleClick(const std::string& name, int index) {
  Act([this, &name, index] { form_.UserDoubleClick(EntryOf(name), index); });
}

}  // namespace lumetta
