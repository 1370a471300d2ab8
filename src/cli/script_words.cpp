/*
 * Turns a script line into words and replaces numbered argument references inside a word.
 * Splitting handles blanks, double-quoted words and whole-line comments; expansion substitutes
 * `$1`–`$9`, optionally stripping the file extension.
 */
#include "cli/script_words.h"

namespace lumetta::cli {

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = line.find_first_not_of(" \t\r");
  // Only a '#' at the line's start makes a comment; a later '#' is part of a word.
  if (i == std::string::npos || line[i] == '#') return words;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    std::string word;
    // A quote counts only at the start of a word; `""` gives an empty word.
    if (line[i] == '"') {
      const std::size_t end = line.find('"', i + 1);
      if (end == std::string::npos) throw ScriptError("a quoted word has no closing quote");
      word = line.substr(i + 1, end - i - 1);
      // Text right after a closing quote starts a new word: `"a b"c` gives "a b" and "c".
      i = end + 1;
    } else {
      const std::size_t end = line.find_first_of(" \t\r", i);
      word = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
      i = end == std::string::npos ? line.size() : end;
    }
    words.push_back(std::move(word));
  }
  return words;
}

namespace {

// The argument without the extension of its file name: a dot in a folder
// name or at the start of the name ("~/.photos/x", ".hidden") is no extension.
std::string WithoutExtension(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind('.');
  // ".hidden" has its dot at the name's start and "~/.photos/x" has it in a folder, so both stay
  // whole; "a/b.jpg" becomes "a/b".
  if (dot == std::string::npos || dot <= name) return path;
  return path.substr(0, dot);
}

}  // namespace

std::string ExpandArguments(const std::string& word, const std::vector<std::string>& arguments) {
  if (word.find('$') == std::string::npos) return word;
  std::string out;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const bool numbered =
        word[i] == '$' && i + 1 < word.size() && word[i + 1] >= '1' && word[i + 1] <= '9';
    if (!numbered) {
      out += word[i];
      continue;
    }
    // A single digit is read, so `$10` is argument 1 followed by "0".
    const auto n = static_cast<std::size_t>(word[i + 1] - '0');
    if (n > arguments.size())
      throw ScriptError(std::string("the script uses $") + word[i + 1] + " but was given " +
                        std::to_string(arguments.size()) + " argument(s) after --");
    i += 1;
    // With arguments {"shots/cat.jpg"}, the word "$1:r.png" becomes "shots/cat.png".
    if (word.compare(i + 1, 2, ":r") == 0) {
      out += WithoutExtension(arguments[n - 1]);
      i += 2;
    } else {
      out += arguments[n - 1];
    }
  }
  return out;
}

}  // namespace lumetta::cli
