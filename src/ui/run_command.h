#pragma once

#include <functional>
#include <string>

namespace lumetta {

using ErrorSink = std::function<void(const std::string& text)>;

// Runs a command of a model from a Qt event. Commands do not catch: an error
// one raises is shown through `show_error`, and the program goes on with the
// state the command left. Without a sink the error goes on to the
// application's top-level handler. A command asked for while a long one
// lets the window repaint runs once that one has ended.
void RunCommand(const std::function<void()>& command, const ErrorSink& show_error);

// Told when each command starts and ends (also by an error), so that a long
// one can be shown as working.
class CommandWatcher {
 public:
  virtual ~CommandWatcher() = default;
  virtual void CommandStarted() = 0;
  virtual void CommandEnded() = 0;
  // Whether a command is half-way and only letting the window repaint.
  virtual bool Repainting() const = 0;
};

// The one watcher, or nullptr.
void SetCommandWatcher(CommandWatcher* watcher);

// Whether a command is half-way and only letting the window repaint. Its
// threads may be writing the document's pictures meanwhile, so no view reads
// them: a view shows what it showed before.
bool RepaintingInsideCommand();
// Calls `then` once the command that lets the window repaint has ended (at
// once when none does), so that a view left as it was paints again.
void WhenCommandEnds(std::function<void()> then);

}  // namespace lumetta
