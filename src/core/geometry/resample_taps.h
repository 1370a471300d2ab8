#pragma once

#include <cstdint>
#include <vector>

#include "core/geometry/resample.h"

namespace lumetta {

inline constexpr int kResampleWeightBits = 14;
inline constexpr int kResampleWeightOne = 1 << kResampleWeightBits;

// For each destination coordinate, the source coordinates it reads and their
// weights. Every coordinate has the same even number of taps, so the kernels
// can take them in pairs; taps beyond a coordinate's reach weigh 0 and read a
// clamped index.
struct ResampleTaps {
  int taps = 0;
  std::vector<int> index;            // taps per coordinate, clamped to 0..from-1
  std::vector<std::int16_t> weight;  // taps per coordinate, summing to kResampleWeightOne
};

// Taps for `to` coordinates from `from` (the linear and spline filters).
ResampleTaps MakeResampleTaps(int from, int to, ResampleFilter filter);

}  // namespace lumetta
