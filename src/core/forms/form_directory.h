#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/forms/form.h"

namespace lumetta {

// Every form of the program, so that a control can be named "Control" on the
// main form and "Form.Control" on any other.
class FormDirectory {
 public:
  struct Found {
    Form* form = nullptr;
    const Form::Entry* entry = nullptr;
  };

  void Add(Form& form) { forms_.push_back(&form); }
  void SetMain(Form& form) { main_ = &form; }

  Form* main() const { return main_; }
  Form* FindForm(std::string_view name) const;
  // A control on the main form by its own name, else "Form.Control".
  // Returns an empty Found when nothing matches.
  Found Resolve(std::string_view name) const;
  const std::vector<Form*>& Forms() const { return forms_; }

 private:
  std::vector<Form*> forms_;
  Form* main_ = nullptr;
};

}  // namespace lumetta
