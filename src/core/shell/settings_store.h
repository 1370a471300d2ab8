#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lumetta {

// Where the settings files live. They belong in the data folder beside the
// program; when that folder cannot be written (an installation owned by
// root), they live in the user's own folder instead ($XDG_CONFIG_HOME or
// ~/.config, subfolder "lumetta"). Once a file has a copy there, that copy
// is the one read and written, so the two places never disagree.
class SettingsStore {
 public:
  // No settings file is larger; reading stops there.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  // `user_folder` empty: no fallback (no home folder).
  SettingsStore(std::string data_folder, std::string user_folder);

  // The file's bytes (at most kMaxFileBytes), or nullopt when no copy can be read.
  std::optional<std::string> Read(std::string_view name) const;

  // Replaces the file atomically. Throws lumetta::Error when neither place
  // can take it.
  void Write(std::string_view name, std::string_view bytes) const;

  const std::string& DataFolder() const { return data_folder_; }
  const std::string& UserFolder() const { return user_folder_; }

 private:
  std::string UserCopy(std::string_view name) const;

  std::string data_folder_;
  std::string user_folder_;
};

// $XDG_CONFIG_HOME/lumetta, else $HOME/.config/lumetta; empty when neither
// names an absolute folder.
std::string UserSettingsFolder();

// $XDG_STATE_HOME/lumetta, else $HOME/.local/state/lumetta: what the editor
// keeps between runs that is no setting (the recovery of unsaved work).
std::string UserStateFolder();

}  // namespace lumetta
