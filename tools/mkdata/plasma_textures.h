#pragma once

#include <string>

namespace mkdata {

// The nine swirling plasma textures of the artistic effects ("Plasma/01.jpg"
// .. "Plasma/s003.jpg"): bright colors lay over the picture, dark parts
// leave it; and the displacement maps "Plasma/04.bmp" and "Plasma/05.bmp",
// whose blue channel turns each pixel's shift.
void WritePlasmaTextures(const std::string& folder);

}  // namespace mkdata
