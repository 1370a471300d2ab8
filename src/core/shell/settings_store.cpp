/*
 * Finds and reads the settings files: a read tries the user's folder first and then the shipped
 * defaults folder, while a write goes only to the user's folder, made when needed. The user
 * folders come from an XDG variable or HOME, and EditorSettings lets LUMETTA_SETTINGS stand in for
 * both.
 */
#include "core/shell/settings_store.h"

#include <cstdint>
#include <cstdlib>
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

// A missing path or a folder gives nullopt, so Read moves on to the defaults. A larger file gives
// only its first kMaxFileBytes bytes, and a short file's eof is no error: only bad() rejects.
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
  // A relative value is skipped in favour of HOME. An empty result makes Read skip the folder and
  // Write throw.
  if (xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "lumetta").string();
  const char* home = std::getenv("HOME");
  if (home && fs::path(home).is_absolute())
    return (fs::path(home) / home_relative / "lumetta").string();
  return {};
}

}  // namespace

SettingsStore::SettingsStore(std::string folder, std::string defaults_folder)
    : folder_(std::move(folder)), defaults_folder_(std::move(defaults_folder)) {}

std::optional<std::string> SettingsStore::Read(std::string_view name) const {
  if (!folder_.empty()) {
    // Any readable user copy wins, an empty file included, since an empty string is not nullopt.
    if (auto bytes = ReadCapped((fs::path(folder_) / name).string())) return bytes;
  }
  if (defaults_folder_.empty()) return std::nullopt;
  return ReadCapped((fs::path(defaults_folder_) / name).string());
}

void SettingsStore::Write(std::string_view name, std::string_view bytes) const {
  if (folder_.empty())
    throw Error("The settings cannot be kept: neither XDG_CONFIG_HOME nor HOME names a folder.");
  std::error_code ec;
  // The folder error is ignored here; the write that follows fails and reports it.
  fs::create_directories(folder_, ec);
  WriteTo((fs::path(folder_) / name).string(), bytes);
}

SettingsStore EditorSettings(const std::string& data_folder) {
  if (const char* env = std::getenv("LUMETTA_SETTINGS"); env && *env) return {env, ""};
  return {UserSettingsFolder(), data_folder};
}

std::string UserSettingsFolder() { return UserFolder("XDG_CONFIG_HOME", ".config"); }

std::string UserStateFolder() { return UserFolder("XDG_STATE_HOME", ".local/state"); }

}  // namespace lumetta
