#pragma once

// The shape of every picture reader's fuzz target: arbitrary bytes must give a
// picture or lumetta::Error, never a crash, a leak or a read outside the input.
#include <cstddef>
#include <cstdint>

#include "core/error.h"
#include "core/io/picture_decoders.h"

namespace lumetta {

// A few header bytes must not be able to ask for gigabytes. Clearing the
// picture a header declares is most of a run's time, so the cap is a quarter
// megapixel: enough for every row loop, and four times the runs of one.
inline DecodeLimits FuzzLimits() {
  DecodeLimits limits;
  limits.max_pixels = 1 << 18;
  return limits;
}

template <typename Decode>
int FuzzOne(const std::uint8_t* data, std::size_t size, Decode decode) {
  try {
    decode(ByteSpan(data, size), FuzzLimits());
  } catch (const Error&) {
  }
  return 0;
}

}  // namespace lumetta
