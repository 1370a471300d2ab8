#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/image/bitmap32.h"
#include "core/image/color32.h"

namespace lumetta {

class Form;

enum class Answer { kYes, kNo, kCancel };

// How a form was closed: by its OK, its Cancel, or the title-bar button.
enum class ModalResult { kNone, kOk, kCancel, kClose };

struct FileDialogRequest {
  std::string title;
  // "Description|*.ext;*.ext2|Description|*.ext" pairs.
  std::string filter;
  int filter_index = 1;  // 1-based, in the filter's order
  std::string file_name;
  std::string initial_dir;
  // Save dialogs: the extension the program appends to the chosen name, per
  // filter index (first for index 1), so that the question before replacing
  // a file names the file that will be written.
  std::vector<std::string> appended_extensions;
};

struct FileChoice {
  std::string path;
  int filter_index = 1;
};

using TimerId = int;

// How a page lies: the printer settings' orientation.
enum class PageOrientation { kPortrait, kLandscape };

// Everything the core asks of the world outside it. The Qt platform layer
// implements it with real windows; ScriptedServices answers from a queue for
// the tests and lumetta-cli. No core code opens a window by itself.
class Services {
 public:
  virtual ~Services() = default;

  virtual Answer AskYesNoCancel(const std::string& text) = 0;
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void ShowError(const std::string& text) = 0;

  virtual std::optional<FileChoice> ChooseOpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<FileChoice> ChooseSaveFile(const FileDialogRequest& request) = 0;
  virtual std::optional<WinColor> ChooseColor(WinColor initial) = 0;
  // The system's printer setup dialog for `printer`, opening on
  // `orientation`: the orientation chosen, or nothing when cancelled.
  virtual std::optional<PageOrientation> PrinterSetup(const std::string& printer,
                                                      PageOrientation orientation) = 0;

  // Shows the form and returns when it closes, with how it closed.
  virtual ModalResult ShowModal(Form& form) = 0;
  // Shows the form and returns at once; it stays until closed.
  virtual void ShowModeless(Form& form) = 0;
  // A dialog that a tab of the main window opens as part of its own work
  // (Background Settings, the album): closing it does not enter the main
  // window anew, so the tab keeps its mode, panels and preview.
  ModalResult ShowTabDialog(Form& form) {
    ++tab_dialogs_;
    struct Leave {
      int& count;
      ~Leave() { --count; }
    } leave{tab_dialogs_};
    return ShowModal(form);
  }

  virtual std::optional<Bitmap32> ClipboardBitmap() = 0;
  virtual void SetClipboardBitmap(const Bitmap32& bitmap) = 0;

  // A web page, a mail address or a local file, through the desktop.
  virtual void OpenUrl(const std::string& url) = 0;
  // Lets queued window events run (long loops call it between items).
  virtual void ProcessEvents() = 0;

  virtual TimerId StartTimer(int milliseconds, bool single_shot, std::function<void()> fire) = 0;
  virtual void StopTimer(TimerId id) = 0;

  // Run when the outermost modal form has closed and the main window is the
  // active one again (not after a tab's own dialog); the application sets it. Both platforms call
  // it, so scripts and the windows agree on what reactivation resets.
  std::function<void()> on_modal_closed;

  // Whether a form is showing modally (its preview may be in the document).
  bool InModal() const { return !modal_forms_.empty(); }
  // The innermost form showing modally, or nullptr: while one shows, it is
  // the only window the user can reach.
  Form* ModalForm() const { return modal_forms_.empty() ? nullptr : modal_forms_.back(); }

 protected:
  // Wraps a platform's modal loop showing `form`: keeps the nesting and runs
  // on_modal_closed once the outermost form is gone, also when the loop
  // ended by an error.
  template <typename Loop>
  ModalResult RunModal(Form& form, Loop&& loop) {
    modal_forms_.push_back(&form);
    struct Leave {
      Services& s;
      // Reactivation only resets controls; should it fail, the dialog's
      // own result or error is what the user must still get.
      ~Leave() {
        s.modal_forms_.pop_back();
        if (!s.modal_forms_.empty() || s.tab_dialogs_ != 0 || !s.on_modal_closed) return;
        try {
          s.on_modal_closed();
        } catch (...) {
        }
      }
    } leave{*this};
    return loop();
  }

 private:
  std::vector<Form*> modal_forms_;
  int tab_dialogs_ = 0;
};

}  // namespace lumetta
