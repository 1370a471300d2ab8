#pragma once

#include <string>

namespace mkdata {

// The light textures "Svet/01.jpg" .. "Svet/15.jpg" (white where the light
// falls, black where it does not; "02.jpg" fades from white at the top to
// black at the bottom) and the soft oval "Svet/IrisRound.jpg".
void WriteLightTextures(const std::string& folder);

}  // namespace mkdata
