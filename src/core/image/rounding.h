#pragma once

#include <climits>
#include <cmath>

namespace lumetta {

// Round to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// lrint follows the current rounding mode, which the program never moves from
// its default of round-to-nearest-even. Values beyond the int range give an
// unspecified int instead of undefined behaviour.
inline int Round(double v) { return static_cast<int>(std::lrint(v)); }
inline int Round(float v) { return static_cast<int>(std::lrintf(v)); }

// Drop the fraction towards zero; saturates outside the int range, NaN gives 0.
inline int Trunc(double v) {
  if (v > -2147483649.0 && v < 2147483648.0) return static_cast<int>(v);
  if (v != v) return 0;
  return v > 0 ? INT_MAX : INT_MIN;
}
inline int Trunc(float v) { return Trunc(static_cast<double>(v)); }

}  // namespace lumetta
