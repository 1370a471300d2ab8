/*
 * Clamps an int to a byte, saturating instead of wrapping.
 */
#pragma once

#include <cstdint>

namespace lumetta {

inline std::uint8_t ClampByte(int v) {
  // 300 gives 255, -4 gives 0.
  return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

}  // namespace lumetta
