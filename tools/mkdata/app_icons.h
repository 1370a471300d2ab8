#pragma once

#include <string>

namespace mkdata {

// The program's icon in the hicolor theme layout under FOLDER:
// "hicolor/NxN/apps/<id>.png" for the usual sizes and
// "hicolor/scalable/apps/<id>.svg", all from one description of its shapes.
void WriteAppIcons(const std::string& folder, const std::string& icon_name);

}  // namespace mkdata
