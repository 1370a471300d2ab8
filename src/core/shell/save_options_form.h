#pragma once

#include <functional>

#include "core/error.h"
#include "core/forms/form.h"

namespace lumetta {

// An options dialog of "Save As" (JPEG quality, GIF colors): the shell sets
// what "Save" does with the chosen `Choice` before showing it, and the
// dialog closes once the file is written. Closing it any other way writes
// nothing.
template <typename Choice>
class SaveOptionsForm : public Form {
 public:
  using Form::Form;

  std::function<void(Choice choice)> save_target;

 protected:
  void Save(Choice choice) {
    if (!save_target) throw Error("There is no picture to save.");
    save_target(choice);
    Close(ModalResult::kOk);
  }
};

}  // namespace lumetta
