#pragma once

#include <cstdint>

#include "core/geometry/resample_taps.h"

namespace lumetta {

// One row of `t.index`-addressed source pixels filtered across into `width`
// pixels of `out` (four 8-bit channels each).
void ResampleAcross(const std::uint8_t* in, std::uint8_t* out, int width, const ResampleTaps& t);

// One destination row of `bytes` channel values from `taps` source rows and
// their weights, taken byte by byte.
void ResampleDown(const std::uint8_t* const* rows, const std::int16_t* weight, int taps,
                  std::uint8_t* out, int bytes);

}  // namespace lumetta
