#pragma once

#include <string>

namespace mkdata {

// Original/: ready frames, some with a description file (.INI) naming a mask
// in Original/Mask/, the others with a window of one key color.
void WriteOriginalFrames(const std::string& folder);
// Super/: square tiles for the artistic frames, their top row the outer edge.
void WriteFrameTiles(const std::string& folder);

}  // namespace mkdata
