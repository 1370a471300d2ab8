#include "ui/run_command.h"

#include <exception>

namespace lumetta {

void RunCommand(const std::function<void()>& command, const ErrorSink& show_error) {
  try {
    command();
  } catch (const std::exception& e) {
    if (!show_error) throw;
    show_error(e.what());
  }
}

}  // namespace lumetta
