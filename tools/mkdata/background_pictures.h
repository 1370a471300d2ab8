#pragma once

#include <string>

namespace mkdata {

// Textures/: seamless 256 x 256 textures for the borders' texture fill.
void WriteTextures(const std::string& folder);
// Cards/: ready backgrounds, 1280 x 960, stretched over a whole picture.
void WriteReadyBackgrounds(const std::string& folder);

}  // namespace mkdata
