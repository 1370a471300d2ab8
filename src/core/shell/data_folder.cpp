#include "core/shell/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

// The install rules give the share folder's place relative to the programs'.
#ifndef LUMETTA_INSTALLED_DATA
#define LUMETTA_INSTALLED_DATA "../share/lumetta"
#endif

namespace lumetta {
namespace {

namespace fs = std::filesystem;

// The effect catalogs' previews: no data folder is usable without them.
bool HoldsData(const fs::path& folder) {
  std::error_code ec;
  return fs::is_directory(folder / "Prev", ec);
}

}  // namespace

std::string ResolveDataFolder(const std::optional<std::string>& from_command_line) {
  if (from_command_line && !from_command_line->empty()) return *from_command_line;
  if (const char* env = std::getenv("LUMETTA_DATA"); env && *env) return env;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path(ec).string();
  return ProgramDataFolder(exe.parent_path().string());
}

std::string ProgramDataFolder(const std::string& program_folder) {
  const fs::path programs(program_folder);
  if (HoldsData(programs)) return program_folder;
  const fs::path installed = (programs / LUMETTA_INSTALLED_DATA).lexically_normal();
  if (HoldsData(installed)) return installed.string();
  return program_folder;
}

std::string DataPath(const std::string& folder, const std::string& relative) {
  return (fs::path(folder) / relative).string();
}

}  // namespace lumetta
