#pragma once

#include <string>

namespace mkdata {

// The masks of "Masks" beside the vignette: the rounded-corner mask M01,
// the glow mask M11 and edge masks for "Edge Effects" and the layer-mask
// dialog. White keeps a pixel, black removes it.
void WriteDecorationMasks(const std::string& folder);

}  // namespace mkdata
