#include "ui/run_command.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <exception>
#include <utility>
#include <vector>

namespace lumetta {
namespace {

CommandWatcher* watcher = nullptr;
std::vector<std::function<void()>> when_ended;

struct WatchedCommand {
  WatchedCommand() {
    if (watcher) watcher->CommandStarted();
  }
  ~WatchedCommand() {
    if (watcher) watcher->CommandEnded();
    for (const auto& then : std::exchange(when_ended, {})) then();
  }
  WatchedCommand(const WatchedCommand&) = delete;
  WatchedCommand& operator=(const WatchedCommand&) = delete;
};

}  // namespace

void SetCommandWatcher(CommandWatcher* w) { watcher = w; }

bool RepaintingInsideCommand() { return watcher && watcher->Repainting(); }

void WhenCommandEnds(std::function<void()> then) {
  if (RepaintingInsideCommand())
    when_ended.push_back(std::move(then));
  else
    then();
}

void RunCommand(const std::function<void()>& command, const ErrorSink& show_error) {
  // Only posted events reach here while a command repaints (user input
  // waits): one, such as a dropped file's open, goes to the back of the queue.
  if (RepaintingInsideCommand()) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [command, show_error] { RunCommand(command, show_error); },
        Qt::QueuedConnection);
    return;
  }
  try {
    WatchedCommand watched;
    command();
  } catch (const std::exception& e) {
    if (!show_error) throw;
    show_error(e.what());
  }
}

}  // namespace lumetta
