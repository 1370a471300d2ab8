/*
 * Drives the long-operation indicator. Command start and end keep a nesting depth and time the
 * innermost running command. Progress reports show the bar and wait cursor once that time passes
 * kDelayMs, then pump window events every kRepaintMs. Every command end hides them again.
 */
#include "ui/long_operation.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QProgressBar>
#include <QStatusBar>

namespace lumetta {
namespace {

// Progress is mapped onto 0..1000 steps of the bar.
constexpr int kBarSteps = 1000;
constexpr int kBarWidth = 160;

}  // namespace

LongOperationIndicator::LongOperationIndicator(QStatusBar* status_bar)
    : bar_(new QProgressBar(status_bar)) {
  bar_->setObjectName("LongOperationProgress");
  bar_->setRange(0, kBarSteps);
  bar_->setMaximumWidth(kBarWidth);
  bar_->setTextVisible(false);
  status_bar->addPermanentWidget(bar_);
  bar_->hide();
  // Registers itself with both hooks; the destructor unregisters it so no report reaches a
  // destroyed indicator.
  SetProgressListener(this);
  SetCommandWatcher(this);
}

LongOperationIndicator::~LongOperationIndicator() {
  SetProgressListener(nullptr);
  SetCommandWatcher(nullptr);
  // Restores the override cursor if destroyed while still shown.
  if (shown_) QApplication::restoreOverrideCursor();
}

// A command started from inside another (a dialog's, while its owner waits
// for it) is the one that is running: the wait is timed from it.
void LongOperationIndicator::CommandStarted() {
  ++depth_;
  since_start_.start();
}

void LongOperationIndicator::CommandEnded() {
  // An end without a matching start leaves the depth at zero.
  if (depth_ > 0) --depth_;
  Hide();
  // When an inner command ends, the outer one's delay starts again from now.
  if (depth_ > 0)
    since_start_.start();
  else
    since_start_.invalidate();
}

void LongOperationIndicator::Progress(std::int64_t done, std::int64_t total) {
  // Reports from inside LetWindowRepaint's event processing, or with no command running, are
  // ignored, so repainting never nests.
  if (repainting_ || depth_ == 0) return;
  if (!shown_ && since_start_.elapsed() < kDelayMs) return;
  if (!shown_) Show();
  // The product is taken in 64 bits before dividing: 3 of 7 gives 3000 / 7 = 428; a total of zero
  // shows 0.
  bar_->setValue(total > 0 ? static_cast<int>(done * kBarSteps / total) : 0);
  if (since_repaint_.elapsed() >= kRepaintMs) LetWindowRepaint();
}

void LongOperationIndicator::Show() {
  shown_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bar_->setValue(0);
  bar_->show();
  LetWindowRepaint();
}

void LongOperationIndicator::Hide() {
  if (!shown_) return;
  shown_ = false;
  bar_->hide();
  QApplication::restoreOverrideCursor();
}

void LongOperationIndicator::LetWindowRepaint() {
  repainting_ = true;
  // User input and timers are excluded, so only paint and other window events are handled here.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                  QEventLoop::X11ExcludeTimers);
  repainting_ = false;
  since_repaint_.start();
}

}  // namespace lumetta
