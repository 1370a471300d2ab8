#include "core/image/progress.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace lumetta {
namespace {

std::atomic<ProgressListener*> installed{nullptr};
std::atomic<std::thread::id> listening_thread{};
// How many loops live on this thread: a new one is heard only when none does.
thread_local int live_loops = 0;

// A hundred reports a loop are enough for a bar and cheap beside any loop
// long enough to need one.
constexpr std::int64_t kReportsPerLoop = 100;

ProgressListener* ListenerForThisThread() {
  ProgressListener* listener = installed.load(std::memory_order_relaxed);
  if (!listener || listening_thread.load(std::memory_order_relaxed) != std::this_thread::get_id())
    return nullptr;
  return listener;
}

}  // namespace

void SetProgressListener(ProgressListener* listener) {
  listening_thread = std::this_thread::get_id();
  installed = listener;
}

RowProgress::RowProgress(std::int64_t begin, std::int64_t end)
    : listener_(live_loops == 0 ? ListenerForThisThread() : nullptr),
      begin_(begin),
      end_(std::max(begin, end)),
      next_(begin),
      band_(std::max<std::int64_t>((end_ - begin_) / kReportsPerLoop, 1)) {
  ++live_loops;
}

RowProgress::~RowProgress() { --live_loops; }

// A loop made meanwhile finds one living already, so it stays quiet.
NoProgressReports::NoProgressReports() { ++live_loops; }

NoProgressReports::~NoProgressReports() { --live_loops; }

void RowProgress::Report(std::int64_t y) {
  next_ = y + band_;
  listener_->Progress(std::min(y, end_) - begin_, end_ - begin_);
}

}  // namespace lumetta
