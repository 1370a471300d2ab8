#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lumetta {

// Where the settings files live: one folder of the user's own, never the
// program's or the data folder (an installation is shared by every account,
// and a build folder would hand one account's recent files to the next).
// A file the user's folder does not hold yet is read from the defaults the
// data folder ships, so the first run starts from them; writing always goes
// to the user's folder.
class SettingsStore {
 public:
  // No settings file is larger; reading stops there.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  // `defaults_folder` empty: no defaults beyond the program's own.
  SettingsStore(std::string folder, std::string defaults_folder);

  // The file's bytes (at most kMaxFileBytes), or nullopt when no copy can be read.
  std::optional<std::string> Read(std::string_view name) const;

  // Replaces the file atomically in the settings folder, making the folder
  // when needed. Throws lumetta::Error when it cannot.
  void Write(std::string_view name, std::string_view bytes) const;

  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
  std::string defaults_folder_;
};

// The editor's settings: the folder LUMETTA_SETTINGS names when set (tests,
// portable use: that folder is the whole of the settings), else the user's
// folder, seeded from the defaults in `data_folder`.
SettingsStore EditorSettings(const std::string& data_folder);

// $XDG_CONFIG_HOME/lumetta, else $HOME/.config/lumetta; empty when neither
// names an absolute folder.
std::string UserSettingsFolder();

// $XDG_STATE_HOME/lumetta, else $HOME/.local/state/lumetta: what the editor
// keeps between runs that is no setting (the recovery of unsaved work).
std::string UserStateFolder();

}  // namespace lumetta
