#pragma once

#include <string>

namespace mkdata {

// Writes "View.atp", "CForm.atp" and "Dirs.lst" with their defaults into
// `folder`, each only when it does not exist yet: they hold the user's own
// settings from then on.
void WriteDefaultSettings(const std::string& folder);

}  // namespace mkdata
