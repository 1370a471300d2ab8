#pragma once

#include <optional>
#include <string>

namespace lumetta {

// The folder of data files and settings: `--data DIR` when given, else the
// LUMETTA_DATA environment variable, else ProgramDataFolder of the running
// executable's folder.
std::string ResolveDataFolder(const std::optional<std::string>& from_command_line);

// Where the data lies for programs in `program_folder`: that folder itself
// when it holds the data (a build folder), else the installed share folder
// beside it ("../share/lumetta" from "bin"), else the program folder again,
// so that a missing data file is reported where a build would have it.
std::string ProgramDataFolder(const std::string& program_folder);

// `folder` joined with a relative name written with "/" ("Prev/Effects/Color").
std::string DataPath(const std::string& folder, const std::string& relative);

}  // namespace lumetta
