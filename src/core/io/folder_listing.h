#pragma once

#include <string>
#include <vector>

namespace lumetta {

// The names of the plain files of `folder` (no folders, no hidden files whose
// names begin with "."), sorted by name without regard to ASCII case, names
// equal but for case in byte order. A missing or unreadable folder lists
// nothing: catalogs show an empty grid rather than stop the program.
std::vector<std::string> ListPlainFiles(const std::string& folder);

}  // namespace lumetta
