#include "settings_defaults.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "core/error.h"

namespace mkdata {
namespace {

void WriteIfMissing(const std::filesystem::path& path, const std::string& bytes) {
  if (std::filesystem::exists(path)) return;
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw lumetta::Error("Cannot write " + path.string() + ".");
}

// The 24-byte window placement record: state 0 (normal), three padding
// bytes, left, top, width, height, then the side panel's side (2 = right).
// A zero size tells the program to use its own centred placement.
std::string DefaultPlacement() {
  std::array<char, 24> record{};
  record[20] = 2;
  return std::string(record.begin(), record.end());
}

}  // namespace

void WriteDefaultSettings(const std::string& folder) {
  const std::filesystem::path dir(folder);
  WriteIfMissing(dir / "View.atp", "CHESS");
  WriteIfMissing(dir / "CForm.atp", DefaultPlacement());
  WriteIfMissing(dir / "Dirs.lst", "Clear\r\n");
}

}  // namespace mkdata
