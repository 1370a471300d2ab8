#pragma once

#include <cstdint>

#include "core/image/random.h"

namespace lumetta {

// Many draws of one random sequence computed side by side: lane j holds the
// seed of the draw j * stride ahead, and all lanes step kRandomLanes * stride
// draws at once. The loops that use it see plain arrays they can vectorise.
constexpr int kRandomLanes = 32;

struct RandomLanes {
  // Lane j gets the seed `generator` has after j * stride + 1 more draws,
  // that is the seed its draw number j * stride is made from.
  RandomLanes(const RandomGenerator& generator, int stride) {
    for (int j = 0; j < kRandomLanes; ++j)
      seed[j] = generator.JumpedAhead(std::uint64_t(j) * stride + 1).Seed();
    const std::uint64_t jump = std::uint64_t(kRandomLanes) * stride;
    add = RandomGenerator(0).JumpedAhead(jump).Seed();
    mul = RandomGenerator(1).JumpedAhead(jump).Seed() - add;
  }

  std::uint32_t seed[kRandomLanes];
  std::uint32_t mul;  // one step of every lane: seed := seed * mul + add
  std::uint32_t add;
};

// Random(n) from the seed the draw leaves behind.
inline int DrawFromSeed(std::uint32_t seed, std::uint32_t n) {
  return static_cast<int>((std::uint64_t{seed} * n) >> 32);
}

// The same for n <= 65535 in 16-bit pieces, which vector units multiply
// faster: seed * n = hi * n * 2^16 + lo * n, and its top 32 bits are the
// high half of hi * n plus the carry out of the low half of hi * n added to
// the high half of lo * n.
inline std::uint16_t Draw16FromSeed(std::uint32_t seed, std::uint16_t n) {
  const std::uint16_t hi = static_cast<std::uint16_t>(seed >> 16);
  const std::uint16_t lo = static_cast<std::uint16_t>(seed);
  const std::uint16_t hi_high = static_cast<std::uint16_t>((std::uint32_t{hi} * n) >> 16);
  const std::uint16_t hi_low = static_cast<std::uint16_t>(hi * n);
  const std::uint16_t lo_high = static_cast<std::uint16_t>((std::uint32_t{lo} * n) >> 16);
  const std::uint16_t low_sum = static_cast<std::uint16_t>(hi_low + lo_high);
  return static_cast<std::uint16_t>(hi_high + (low_sum < hi_low));
}

}  // namespace lumetta
