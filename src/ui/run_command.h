#pragma once

#include <functional>
#include <string>

namespace lumetta {

using ErrorSink = std::function<void(const std::string& text)>;

// Runs a command of a model from a Qt event. Commands do not catch: an error
// one raises is shown through `show_error`, and the program goes on with the
// state the command left. Without a sink the error goes on to the
// application's top-level handler.
void RunCommand(const std::function<void()>& command, const ErrorSink& show_error);

}  // namespace lumetta
