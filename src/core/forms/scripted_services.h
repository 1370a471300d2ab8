#pragma once

#include <deque>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "core/forms/form.h"
#include "core/forms/services.h"

namespace lumetta {

// Services answered from queues, for the tests and lumetta-cli. Every dialog
// prints `dialog: KIND "TEXT" -> ANSWER` and every error `error: TEXT` to
// `out`. An unanswered question takes a default: Yes/No/Cancel answers No, a
// message is acknowledged, a file or color dialog is cancelled.
class ScriptedServices : public Services {
 public:
  explicit ScriptedServices(std::ostream& out) : out_(out) {}

  void QueueAsk(Answer answer) { asks_.push_back(answer); }
  // nullopt cancels the dialog.
  void QueueOpen(std::optional<std::string> path) { opens_.push_back(std::move(path)); }
  void QueueSave(std::optional<std::string> path, std::optional<int> filter_index = {}) {
    saves_.push_back({std::move(path), filter_index});
  }
  void QueueColor(std::optional<WinColor> color) { colors_.push_back(color); }
  // An answer to the printer setup dialog: OK with the orientation it
  // opened on unless one is given, or cancel.
  void QueuePrinter(bool ok, std::optional<PageOrientation> orientation = std::nullopt) {
    printers_.push_back({ok, orientation});
  }

  // Runs while a form is shown modally, until it closes; the CLI reads the
  // script's next lines here. Without it a modal form closes by Cancel at once.
  std::function<void(Form&)> modal_loop;

  // Lets every pending timer fire once; single-shot timers go away, and ones
  // that firing starts fire too (up to a bound, so a timer chain cannot hang).
  void FireTimers();
  bool HasPendingTimers() const { return !timers_.empty(); }

  std::optional<Bitmap32> clipboard;
  std::vector<std::string> opened_urls;

  Answer AskYesNoCancel(const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;
  std::optional<FileChoice> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<FileChoice> ChooseSaveFile(const FileDialogRequest& request) override;
  std::optional<WinColor> ChooseColor(WinColor initial) override;
  std::optional<PageOrientation> PrinterSetup(const std::string& printer,
                                              PageOrientation orientation) override;
  ModalResult ShowModal(Form& form) override;
  void ShowModeless(Form& form) override;
  std::optional<Bitmap32> ClipboardBitmap() override { return clipboard; }
  void SetClipboardBitmap(const Bitmap32& bitmap) override { clipboard = bitmap; }
  void OpenUrl(const std::string& url) override;
  void ProcessEvents() override {}
  TimerId StartTimer(int milliseconds, bool single_shot, std::function<void()> fire) override;
  void StopTimer(TimerId id) override { timers_.erase(id); }

 private:
  struct SaveAnswer {
    std::optional<std::string> path;
    std::optional<int> filter_index;
  };
  struct Timer {
    bool single_shot;
    std::function<void()> fire;
  };
  void Report(const std::string& kind, const std::string& text, const std::string& answer,
              const std::string& extra = {});

  std::ostream& out_;
  std::deque<Answer> asks_;
  std::deque<std::optional<std::string>> opens_;
  std::deque<SaveAnswer> saves_;
  std::deque<std::optional<WinColor>> colors_;
  struct PrinterAnswer {
    bool ok;
    std::optional<PageOrientation> orientation;
  };
  std::deque<PrinterAnswer> printers_;
  std::map<TimerId, Timer> timers_;
  TimerId next_timer_ = 1;
};

}  // namespace lumetta
