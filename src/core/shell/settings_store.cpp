#include "core/shell/settings_store.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <span>
#include <system_error>

#include "core/error.h"
#include "core/io/file_bytes.h"

namespace lumetta {
namespace {

namespace fs = std::filesystem;

bool IsFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::optional<std::string> ReadCapped(const std::string& path) {
  if (!IsFile(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(SettingsStore::kMaxFileBytes, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

void WriteTo(const std::string& path, std::string_view bytes) {
  WriteFileAtomically(path,
                      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// $`variable`/lumetta, else $HOME/`home_relative`/lumetta.
std::string UserFolder(const char* variable, const char* home_relative) {
  const char* xdg = std::getenv(variable);
  if (xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "lumetta").string();
  const char* home = std::getenv("HOME");
  if (home && fs::path(home).is_absolute())
    return (fs::path(home) / home_relative / "lumetta").string();
  return {};
}

}  // namespace

SettingsStore::SettingsStore(std::string data_folder, std::string user_folder)
    : data_folder_(std::move(data_folder)), user_folder_(std::move(user_folder)) {}

std::string SettingsStore::UserCopy(std::string_view name) const {
  if (user_folder_.empty()) return {};
  return (fs::path(user_folder_) / name).string();
}

std::optional<std::string> SettingsStore::Read(std::string_view name) const {
  const std::string user_copy = UserCopy(name);
  if (!user_copy.empty() && IsFile(user_copy)) {
    if (auto bytes = ReadCapped(user_copy)) return bytes;
  }
  return ReadCapped((fs::path(data_folder_) / name).string());
}

void SettingsStore::Write(std::string_view name, std::string_view bytes) const {
  const std::string user_copy = UserCopy(name);
  if (!user_copy.empty() && IsFile(user_copy)) return WriteTo(user_copy, bytes);
  std::exception_ptr data_folder_failure;
  try {
    return WriteTo((fs::path(data_folder_) / name).string(), bytes);
  } catch (const Error&) {
    if (user_copy.empty()) throw;
    data_folder_failure = std::current_exception();
  }
  std::error_code ec;
  fs::create_directories(user_folder_, ec);
  try {
    WriteTo(user_copy, bytes);
  } catch (const Error&) {
    // Neither place takes it: the data folder's reason is the one to read.
    std::rethrow_exception(data_folder_failure);
  }
}

std::string UserSettingsFolder() { return UserFolder("XDG_CONFIG_HOME", ".config"); }

std::string UserStateFolder() { return UserFolder("XDG_STATE_HOME", ".local/state"); }

}  // namespace lumetta
