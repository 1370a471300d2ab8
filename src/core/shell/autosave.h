#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/forms/services.h"
#include "core/shell/recovery_store.h"

namespace lumetta {

// Keeps the recovery of unsaved work up to date while the document is
// modified: a moment after each change (so a run of quick edits writes once,
// and a batch script that saves before its timers run writes nothing) and
// every couple of minutes. The snapshot is copied on the calling thread and
// written on a thread of its own: a 24-megapixel project takes longer to
// write than a user should wait after an effect.
class Autosave {
 public:
  static constexpr int kSoonMs = 1000;
  static constexpr int kIntervalMs = 2 * 60 * 1000;

  using TakeSnapshot = std::function<std::optional<RecoverySnapshot>()>;
  // `take_snapshot` gives the document as it is now, or nothing when there
  // is no unsaved work to keep (no picture, or not modified).
  Autosave(Services& services, std::string folder, TakeSnapshot take_snapshot);
  // Starts the periodic timer.
  void Start();
  // Ends normally: the recovery goes.
  ~Autosave();
  Autosave(const Autosave&) = delete;
  Autosave& operator=(const Autosave&) = delete;

  // The document changed: a write follows soon.
  void DocumentChanged();
  // The document's work is safe elsewhere (saved, or given up): its
  // recovery goes, once any write under way has ended.
  void Forget();
  // Waits until no write is under way or waiting.
  void Flush();

  RecoveryStore& store() { return store_; }

 private:
  // On the timers: writes what changed, when there is unsaved work and no
  // dialog is half-way through a preview; reports a failed write once.
  void Update();
  void ArmSoon();
  void WriterLoop();

  Services& services_;
  RecoveryStore store_;
  TakeSnapshot take_snapshot_;
  bool changed_ = false;
  std::optional<TimerId> interval_timer_;
  std::optional<TimerId> soon_timer_;

  // Shared with the writer thread.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<RecoverySnapshot> pending_;
  bool busy_ = false;
  bool stopping_ = false;
  std::optional<std::string> failure_;
  bool failure_reported_ = false;
  std::thread writer_;
};

}  // namespace lumetta
