/*
 * Parses INI text into a flat list of section, key and value entries kept in file order, and
 * answers lookups by scanning that list. Parse walks the text line by line, remembering the last
 * section header it saw. Load checks that the file exists and is not too large before handing its
 * bytes to Parse. ReadString returns the first entry whose section and key both match without
 * regard to ASCII case.
 */
#include "core/io/ini_file.h"

#include <filesystem>

#include "core/error.h"
#include "core/io/file_bytes.h"

namespace lumetta {
namespace {

std::string_view Trim(std::string_view s) {
  // CR is trimmed too, so CR LF line endings leave no stray byte at the end of names or values.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only ASCII A to Z are folded; any other byte, UTF-8 included, must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

IniFile IniFile::Parse(std::string_view text) {
  // A byte-order mark is no part of the first line's name.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  IniFile file;
  std::string section;
  bool in_section = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    // A last line with no newline takes the rest of the text, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      if (close == std::string_view::npos) continue;
      // Text after the ']' is dropped, and "[]" gives an empty section name that still opens a
      // section.
      section = Trim(line.substr(1, close - 1));
      in_section = true;
      continue;
    }
    // The first '=' splits the line, so "a = b=c" gives key "a" and value "b=c"; an empty key is
    // kept.
    const std::size_t equals = line.find('=');
    if (!in_section || equals == std::string_view::npos) continue;
    file.entries_.push_back({section, std::string(Trim(line.substr(0, equals))),
                             std::string(Trim(line.substr(equals + 1)))});
  }
  return file;
}

IniFile IniFile::Load(const std::string& path) {
  std::error_code error;
  // An error while checking whether the file exists also reads as a missing file.
  if (!std::filesystem::exists(path, error)) return {};
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // When the size cannot be read, the size check is skipped and reading the bytes decides.
  if (!error && size > static_cast<std::uintmax_t>(kMaxBytes))
    throw Error("The file \"" + path + "\" is too large for a description file.");
  const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
  return Parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  for (const Entry& e : entries_)
    if (SameName(e.section, section) && SameName(e.key, key)) return e.value;
  return std::string(fallback);
}

}  // namespace lumetta
