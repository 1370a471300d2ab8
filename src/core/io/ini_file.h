#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumetta {

// A settings file in the INI layout: "[Section]" lines, "key=value" lines
// under them, ";" comment lines. Section and key names match without regard
// to ASCII case; names and values are trimmed of blanks; the first
// occurrence of a key wins. Lines end in CR LF or LF; anything else
// on a line (no "=", no closing "]", a key before any section) is ignored.
// The text is outside input: any bytes give a file, never a crash.
class IniFile {
 public:
  // No description file this program reads comes near it; a bigger one is
  // refused rather than read.
  static constexpr std::int64_t kMaxBytes = std::int64_t{1} << 20;

  IniFile() = default;
  static IniFile Parse(std::string_view text);
  // A missing file reads as empty. A file that exists but cannot be read,
  // or is larger than kMaxBytes, raises lumetta::Error naming it.
  static IniFile Load(const std::string& path);

  // The value of `key` in `section`, or `fallback` when either is absent.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback = {}) const;

 private:
  struct Entry {
    std::string section, key, value;
  };
  std::vector<Entry> entries_;
};

}  // namespace lumetta
