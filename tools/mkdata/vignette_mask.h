#pragma once

#include <string>

namespace mkdata {

// "Masks/M12.png": the vignette, white in the centre fading to black at the
// edges.
void WriteVignetteMask(const std::string& folder);

}  // namespace mkdata
