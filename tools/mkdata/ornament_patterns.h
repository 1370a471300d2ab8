#pragma once

#include <string>

namespace mkdata {

// Patterns/pat1.bmp .. pat38.bmp: small seamless ornament tiles for the
// borders dialog, written opaque.
void WriteOrnamentPatterns(const std::string& folder);

}  // namespace mkdata
