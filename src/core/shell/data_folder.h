#pragma once

#include <optional>
#include <string>

namespace lumetta {

// The folder of data files and settings: `--data DIR` when given, else the
// LUMETTA_DATA environment variable, else the running executable's folder.
std::string ResolveDataFolder(const std::optional<std::string>& from_command_line);

// Where the settings files are read and written first: the LUMETTA_SETTINGS
// environment variable when set (tests and portable setups), else the data
// folder.
std::string ResolveSettingsFolder(const std::string& data_folder);

// `folder` joined with a relative name written with "/" ("Prev/Effects/Color").
std::string DataPath(const std::string& folder, const std::string& relative);

}  // namespace lumetta
