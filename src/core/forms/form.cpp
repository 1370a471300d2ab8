/*
 * Keeps a form's registry of named controls and turns user actions into control changes followed
 * by the registered handlers. Find resolves a name through several fallbacks, and DeclareButtons
 * ties OK and Cancel to registered buttons, which UserClose presses. Shown and Close drive the
 * showing state and call the hooks a derived form overrides, in a fixed order.
 */
#include "core/forms/form.h"

#include <exception>

namespace lumetta {

void Form::Register(std::string name, Control& control, Handler on_change,
                    std::string handler_name) {
  for (const Entry& e : entries_)
    if (e.name == name)
      throw Error("The window " + name_ + " registers two controls named " + name + ".");
  // Find hands out pointers into `entries_`, which a later Register may invalidate by
  // reallocating.
  entries_.push_back(
      {std::move(name), &control, std::move(on_change), std::move(handler_name), {}});
}

void Form::OnDoubleClick(const std::string& name, Handler handler) {
  for (Entry& e : entries_)
    if (e.name == name) e.on_double_click = std::move(handler);
}

void Form::DeclareButtons(std::string ok, std::string cancel) {
  for (const std::string* name : {&ok, &cancel}) {
    if (name->empty()) continue;
    const Entry* e = Find(*name);
    // Requires the exact registered name, not a handler name or caption that Find also accepts;
    // both names are checked before either is stored.
    if (!e || e->name != *name || e->control->Kind() != ControlKind::kButton)
      throw Error("The window " + name_ + " has no button named " + *name + ".");
  }
  ok_button_ = std::move(ok);
  cancel_button_ = std::move(cancel);
}

// Precedence: exact name, then a handler name held by one entry only, then the first menu entry
// whose path matches, then a caption held by one button only; two buttons captioned "OK" give
// nullptr.
const Form::Entry* Form::Find(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return &e;
  const Entry* found = nullptr;
  int matches = 0;
  for (const Entry& e : entries_)
    if (!e.handler_name.empty() && e.handler_name == name) found = &e, ++matches;
  if (matches == 1) return found;
  for (const Entry& e : entries_)
    if (e.control->Kind() == ControlKind::kMenuItem &&
        static_cast<const MenuItem*>(e.control)->Path() == name)
      return &e;
  found = nullptr;
  matches = 0;
  for (const Entry& e : entries_)
    if (e.control->Kind() == ControlKind::kButton && e.control->caption == name)
      found = &e, ++matches;
  return matches == 1 ? found : nullptr;
}

const Form::Entry* Form::FindByControl(const Control* control) const {
  for (const Entry& e : entries_)
    if (e.control == control) return &e;
  return nullptr;
}

void Form::UserSet(const Entry& entry, const std::string& value) {
  // A rejected value throws here, before any group change or handler runs.
  entry.control->SetValueText(value);
  if (entry.control->Kind() == ControlKind::kRadioButton) {
    auto* radio = static_cast<RadioButton*>(entry.control);
    // Only checking unchecks the others; entries with the same group text, an empty one too, form
    // a group.
    if (radio->checked)
      for (const Entry& e : entries_)
        if (e.control != radio && e.control->Kind() == ControlKind::kRadioButton &&
            static_cast<RadioButton*>(e.control)->group == radio->group)
          static_cast<RadioButton*>(e.control)->checked = false;
  }
  if (entry.on_change) entry.on_change();
}

// Menus work out their entries' state in the parent's click handler, which
// runs before the entry acts, also for a shortcut.
void Form::RunMenuStateHandlers(const MenuItem& item) const {
  if (!item.Parent()) return;
  // Recursion runs the ancestors' handlers outermost first: for root>File>Recent>Item the root's,
  // then File's, then Recent's; the item's own handler is not run here.
  RunMenuStateHandlers(*item.Parent());
  if (const Entry* parent = FindByControl(item.Parent()); parent && parent->on_change)
    parent->on_change();
}

void Form::UserClick(const Entry& entry) {
  Control& c = *entry.control;
  if (c.Kind() == ControlKind::kMenuItem) RunMenuStateHandlers(static_cast<MenuItem&>(c));
  // Checked after the state handlers, which may just have enabled or disabled this entry.
  if (!c.enabled) return;
  if (c.Kind() == ControlKind::kCheckBox) {
    auto& box = static_cast<CheckBox&>(c);
    box.checked = !box.checked;
  } else if (c.Kind() == ControlKind::kRadioButton) {
    return UserSet(entry, "on");
  }
  if (entry.on_change) entry.on_change();
}

// In a text editor selecting is moving the caret to the start of a line.
void Form::UserSelect(const Entry& entry, int index) {
  if (entry.control->Kind() != ControlKind::kRichText) return UserSet(entry, std::to_string(index));
  static_cast<RichText*>(entry.control)->SetCaretLine(index);
  if (entry.on_change) entry.on_change();
}

void Form::UserDoubleClick(const Entry& entry, int index) {
  // Sets the index without UserSet's group handling or change handler; only the double-click
  // handler runs.
  entry.control->SetValueText(std::to_string(index));
  if (entry.on_double_click) entry.on_double_click();
}

void Form::UserClose(ModalResult result) {
  const std::string* button = result == ModalResult::kOk       ? &ok_button_
                              : result == ModalResult::kCancel ? &cancel_button_
                                                               : nullptr;
  if (!button || button->empty()) return Close(result);
  // If the declared button is disabled, the click does nothing and the form stays open.
  UserClick(*Find(*button));
}

void Form::Shown() {
  showing_ = true;
  modal_result_ = ModalResult::kNone;
  // A failure in FormShow is held so that FormActivate still runs, then rethrown to the caller.
  std::exception_ptr failure;
  try {
    FormShow();
  } catch (...) {
    failure = std::current_exception();
  }
  FormActivate();
  if (failure) std::rethrow_exception(failure);
}

void Form::Close(ModalResult result) {
  if (!FormCloseQuery(result)) return;
  modal_result_ = result;
  showing_ = false;
  FormClose(result);
  // Listeners run last, so they see the form hidden with its result set.
  for (auto& listener : close_listeners) listener(*this);
}

}  // namespace lumetta
