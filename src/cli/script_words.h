#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace lumetta::cli {

// A fault of the script itself (unknown command or name, bad arguments): the
// run stops with exit status 2 and the line number.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Splits a script line at blanks; a word with blanks is written in double
// quotes. A line whose first non-blank character is '#' has no words.
std::vector<std::string> SplitWords(const std::string& line);

// `$1` to `$9` in `word` become the script's arguments, and `$1:r` the
// argument without its extension (as a shell's `:r` modifier), so that one
// script can name files after the photo it was given. Any other `$` stays.
// A missing argument is a ScriptError.
std::string ExpandArguments(const std::string& word, const std::vector<std::string>& arguments);

}  // namespace lumetta::cli
