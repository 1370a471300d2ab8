#pragma once

#include <optional>
#include <string>

namespace lumetta {

// The folder of data files and settings: `--data DIR` when given, else the
// LUMETTA_DATA environment variable, else the running executable's folder.
std::string ResolveDataFolder(const std::optional<std::string>& from_command_line);

// `folder` joined with a relative name written with "/" ("Prev/Effects/Color").
std::string DataPath(const std::string& folder, const std::string& relative);

}  // namespace lumetta
