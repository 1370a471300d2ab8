#pragma once

#include <functional>
#include <optional>
#include <string>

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
};

struct FileChoice {
  std::string path;
  int filter_index = 1;
};

using TimerId = int;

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

  // Shows the form and returns when it closes, with how it closed.
  virtual ModalResult ShowModal(Form& form) = 0;
  // Shows the form and returns at once; it stays until closed.
  virtual void ShowModeless(Form& form) = 0;

  virtual std::optional<Bitmap32> ClipboardBitmap() = 0;
  virtual void SetClipboardBitmap(const Bitmap32& bitmap) = 0;

  // A web page, a mail address or a local file, through the desktop.
  virtual void OpenUrl(const std::string& url) = 0;
  // Lets queued window events run (long loops call it between items).
  virtual void ProcessEvents() = 0;

  virtual TimerId StartTimer(int milliseconds, bool single_shot, std::function<void()> fire) = 0;
  virtual void StopTimer(TimerId id) = 0;
};

}  // namespace lumetta
