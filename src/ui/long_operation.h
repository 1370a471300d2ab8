#pragma once

#include <QElapsedTimer>

#include "core/image/progress.h"
#include "ui/run_command.h"

class QProgressBar;
class QStatusBar;

namespace lumetta {

// Shows that a command is taking long: once one has run for kDelayMs and
// reports progress, a wait cursor and a progress bar in the status bar until
// it ends. While it works, the window repaints between its reports (paint
// and other window events only: user input waits, timers do not fire, and a
// command asked for meanwhile runs after it), so it never looks hung.
class LongOperationIndicator : public ProgressListener, public CommandWatcher {
 public:
  static constexpr int kDelayMs = 200;
  // How often the window repaints while a command works.
  static constexpr int kRepaintMs = 50;

  // Puts its (hidden) progress bar in `status_bar` and listens from now on.
  explicit LongOperationIndicator(QStatusBar* status_bar);
  ~LongOperationIndicator() override;
  LongOperationIndicator(const LongOperationIndicator&) = delete;
  LongOperationIndicator& operator=(const LongOperationIndicator&) = delete;

  void CommandStarted() override;
  void CommandEnded() override;
  bool Repainting() const override { return repainting_; }
  void Progress(std::int64_t done, std::int64_t total) override;

  QProgressBar* bar() const { return bar_; }

 private:
  void Show();
  void Hide();
  void LetWindowRepaint();

  QProgressBar* bar_;
  QElapsedTimer since_start_;
  QElapsedTimer since_repaint_;
  int depth_ = 0;
  bool shown_ = false;
  bool repainting_ = false;
};

}  // namespace lumetta
