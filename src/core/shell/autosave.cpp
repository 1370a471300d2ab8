#include "core/shell/autosave.h"

#include <exception>

namespace lumetta {

Autosave::Autosave(Services& services, std::string folder, TakeSnapshot take_snapshot)
    : services_(services),
      store_(std::move(folder)),
      take_snapshot_(std::move(take_snapshot)),
      writer_([this] { WriterLoop(); }) {}

// The services outlive the editor (a script may start another): no timer
// may fire into this one once it has gone.
Autosave::~Autosave() {
  if (interval_timer_) services_.StopTimer(*interval_timer_);
  if (soon_timer_) services_.StopTimer(*soon_timer_);
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    pending_.reset();
  }
  wake_.notify_all();
  writer_.join();
  store_.Remove();
}

void Autosave::Start() {
  interval_timer_ = services_.StartTimer(kIntervalMs, false, [this] { Update(); });
}

void Autosave::DocumentChanged() {
  changed_ = true;
  ArmSoon();
}

void Autosave::ArmSoon() {
  if (soon_timer_) return;
  soon_timer_ = services_.StartTimer(kSoonMs, true, [this] {
    soon_timer_.reset();
    Update();
  });
}

void Autosave::Forget() {
  changed_ = false;
  {
    std::lock_guard lock(mutex_);
    pending_.reset();
  }
  Flush();
  store_.Remove();
}

void Autosave::Flush() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return !busy_ && !pending_; });
}

// While a modal dialog shows, the document may hold its preview: the write
// waits for the dialog to close (the periodic timer catches it at the latest).
void Autosave::Update() {
  std::optional<std::string> failure;
  {
    std::lock_guard lock(mutex_);
    if (!failure_reported_) failure.swap(failure_);
    failure_reported_ = failure_reported_ || failure;
    failure_.reset();
  }
  if (failure) {
    services_.ShowError("The unsaved work could not be kept for recovery after a crash. " +
                        *failure);
  }
  if (!changed_ || services_.InModal()) return;
  changed_ = false;
  std::optional<RecoverySnapshot> snapshot = take_snapshot_();
  if (!snapshot) return Forget();
  {
    std::lock_guard lock(mutex_);
    pending_ = std::move(snapshot);
  }
  wake_.notify_all();
}

void Autosave::WriterLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || pending_; });
    if (stopping_) return;
    const RecoverySnapshot snapshot = std::move(*pending_);
    pending_.reset();
    busy_ = true;
    lock.unlock();
    std::optional<std::string> failure;
    try {
      store_.Write(snapshot);
    } catch (const std::exception& e) {
      failure = e.what();
    }
    lock.lock();
    busy_ = false;
    // A write that works again makes the next failure worth reporting.
    if (!failure) failure_reported_ = false;
    failure_ = std::move(failure);
    wake_.notify_all();
  }
}

}  // namespace lumetta
