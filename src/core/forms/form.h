#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/forms/controls.h"
#include "core/forms/services.h"

namespace lumetta {

using Handler = std::function<void()>;

// A form's method and its name, written once: `LUMETTA_HANDLER(TMainForm,
// N17Click)`. Scripts may name a button by its handler's name, so the name
// must be the method's own; only the preprocessor can spell it.
#define LUMETTA_HANDLER(Form, method) &Form::method, #method

// A window's model: its controls as state and its event handlers as methods.
// Each control is registered once with its name and handlers, so that the Qt
// view, the CLI and the tests reach the same control by the same name.
class Form {
 public:
  struct Entry {
    std::string name;
    Control* control;
    Handler on_change;         // change or click
    std::string handler_name;  // "PrevClick"; lets a button be named by its handler
    Handler on_double_click;
  };

  Form(std::string name, Services& services) : name_(std::move(name)), services_(services) {}
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  Services& services() const { return services_; }
  const std::vector<Entry>& Entries() const { return entries_; }

  // Finds a control by its name, by its handler's name when exactly one entry
  // has it, by a menu path of captions ("File>Open"), or by a button's caption.
  const Entry* Find(std::string_view name) const;

  // Registration, from the form's constructor or from a panel object that
  // the form owns and that brings its own controls and handlers. A name is
  // registered once: a second control of the same name raises lumetta::Error.
  void Register(std::string name, Control& control, Handler on_change = {},
                std::string handler_name = {});
  // The same with a method of the form as the handler, written once through
  // LUMETTA_HANDLER: Register("N17", undo, LUMETTA_HANDLER(TMainForm, N17Click)).
  template <typename T>
  void Register(std::string name, Control& control, void (T::*method)(), std::string handler_name) {
    T* self = static_cast<T*>(this);
    Register(
        std::move(name), control, [self, method] { (self->*method)(); }, std::move(handler_name));
  }
  void OnDoubleClick(const std::string& name, Handler handler);
  // The window's OK (default) and Cancel buttons, registered buttons named
  // once by the constructor: Enter and Escape press them in the window, and
  // a script's `close FORM ok|cancel` presses them too. Empty where the
  // window has no such button.
  void DeclareButtons(std::string ok, std::string cancel);
  const std::string& OkButton() const { return ok_button_; }
  const std::string& CancelButton() const { return cancel_button_; }

  // What the user does, as the view and the CLI report it.
  void UserSet(const Entry& entry, const std::string& value);
  void UserClick(const Entry& entry);
  void UserSelect(const Entry& entry, int index);
  void UserDoubleClick(const Entry& entry, int index);
  // The user closes the form: by OK or Cancel, its button of that kind is
  // pressed (its handler decides what closing does); the title-bar button,
  // or OK or Cancel on a window without such a button, closes by `result`.
  void UserClose(ModalResult result);

  // Closes the form by `result` (its OK, its Cancel, the title-bar button):
  // runs CloseQuery and, when it agrees, hides the form and tells the
  // platform so that a modal loop showing it returns.
  void Close(ModalResult result);
  ModalResult modal_result() const { return modal_result_; }

  // Called by Services when the form is shown (modal or not): FormShow,
  // then FormActivate, once per showing.
  void Shown();
  bool IsShowing() const { return showing_; }

  // The form became the active window: once each time it is shown (after
  // FormShow, also when that failed), and for the main window again whenever
  // a modal dialog over it has closed. A nested color dialog closing does
  // not count, so backups taken here are not taken again over a previewed
  // target.
  virtual void FormActivate() {}

  std::string caption;
  // Listeners the platform installs to learn that a form closed.
  std::vector<std::function<void(Form&)>> close_listeners;

 protected:
  // Hooks the derived form may fill.
  virtual void FormShow() {}
  virtual bool FormCloseQuery(ModalResult) { return true; }
  virtual void FormClose(ModalResult) {}

 private:
  void RunMenuStateHandlers(const MenuItem& item) const;
  const Entry* FindByControl(const Control* control) const;

  std::string name_;
  Services& services_;
  std::vector<Entry> entries_;
  std::string ok_button_;
  std::string cancel_button_;
  ModalResult modal_result_ = ModalResult::kNone;
  bool showing_ = false;
};

}  // namespace lumetta
