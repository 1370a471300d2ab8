#pragma once

#include <functional>

#include "core/error.h"
#include "core/forms/form.h"
#include "core/io/picture_files.h"

namespace lumetta {

// What Save As asks of the options form a format's row names: while a
// writer is set, the form's "Save" hands it the choices.
class PictureOptionsForm : public Form {
 public:
  using Form::Form;

  virtual void SetWriter(std::function<void(const SaveChoices& choices)> write) = 0;
};

// The choices each kind of form makes, as the writers read them.
inline SaveChoices AsSaveChoices(int quality) { return {.quality = quality}; }
inline SaveChoices AsSaveChoices(GifDepth depth) { return {.gif_depth = depth}; }
inline SaveChoices AsSaveChoices(const WebpSettings& webp) {
  return {.quality = webp.quality, .lossless = webp.lossless};
}

// An options dialog of "Save As" (JPEG quality, GIF colors): the shell sets
// what "Save" does with the chosen `Choice` before showing it, and the
// dialog closes once the file is written. Closing it any other way writes
// nothing.
template <typename Choice>
class SaveOptionsForm : public PictureOptionsForm {
 public:
  using PictureOptionsForm::PictureOptionsForm;

  std::function<void(Choice choice)> save_target;

  void SetWriter(std::function<void(const SaveChoices& choices)> write) override {
    if (!write) {
      save_target = nullptr;
      return;
    }
    save_target = [write = std::move(write)](Choice choice) { write(AsSaveChoices(choice)); };
  }

 protected:
  void Save(Choice choice) {
    if (!save_target) throw Error("There is no picture to save.");
    save_target(choice);
    Close(ModalResult::kOk);
  }
};

}  // namespace lumetta
