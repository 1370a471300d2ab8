#pragma once

#include <stdexcept>
#include <string>

namespace lumetta {

// The one exception type of the editor. Its text is the sentence the user
// reads: one handler at the top of the application shows it and the program
// goes on with the state the failed command left.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace lumetta
