#pragma once

#include <string>
#include <vector>

namespace lumetta {

// The names of the plain files of `folder` (no folders, no hidden files whose
// names begin with "."), sorted by name without regard to ASCII case, names
// equal but for case in byte order. A missing or unreadable folder lists
// nothing: catalogs show an empty grid rather than stop the program.
std::vector<std::string> ListPlainFiles(const std::string& folder);

// The plain files of `folder` that a catalog shows, in the same order: those
// the mask "*.bmp;*.jpg;*.jpeg;*.gif;*.png" takes, the extension compared
// without regard to ASCII case as desktop file masks do. Catalogs address
// their thumbnails by index, so any other file (a frame's description beside
// it) would shift every one after it.
std::vector<std::string> ListPictureFiles(const std::string& folder);

}  // namespace lumetta
