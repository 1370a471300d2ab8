// Feeds arbitrary bytes to the description-file reader: a frame's INI file
// is outside input. Parsing and every lookup must finish without a crash or
// a read outside the input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/io/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const lumetta::IniFile file = lumetta::IniFile::Parse(text);
  // The keys the frames read, and names cut from the input itself.
  file.ReadString("Frame", "MaskFileName");
  file.ReadString("Inviso", "x0", "0");
  file.ReadString(text.substr(0, size / 2), text.substr(size / 2));
  return 0;
}
