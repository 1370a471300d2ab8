#include "core/shell/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace lumetta {

std::string ResolveDataFolder(const std::optional<std::string>& from_command_line) {
  if (from_command_line && !from_command_line->empty()) return *from_command_line;
  if (const char* env = std::getenv("LUMETTA_DATA"); env && *env) return env;
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec).string();
  return exe.parent_path().string();
}

std::string ResolveSettingsFolder(const std::string& data_folder) {
  if (const char* env = std::getenv("LUMETTA_SETTINGS"); env && *env) return env;
  return data_folder;
}

std::string DataPath(const std::string& folder, const std::string& relative) {
  return (std::filesystem::path(folder) / relative).string();
}

}  // namespace lumetta
