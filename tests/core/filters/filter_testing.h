#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "core/effects/filters/parallel_rows.h"
#include "core/image/picture24.h"
#include "core/image/random.h"
#include "testing/filter_threads.h"
#include "testing/pictures.h"

namespace lumetta::testing {

// Pixels of every value, from a seeded sequence of its own so that building
// the picture draws nothing from the program-wide generator.
inline Picture24 NoisyPicture(int w, int h, std::uint32_t seed = 7) {
  Picture24 p(w, h);
  for (std::int64_t i = 0; i < p.Stride() * h; ++i) {
    seed = seed * 1664525u + 1013904223u;
    p.Bits()[i] = static_cast<std::uint8_t>(seed >> 24);
  }
  return p;
}

// Gray pixels of the given values, row by row.
inline Picture24 GrayPicture(int w, int h, std::initializer_list<int> values) {
  Picture24 p(w, h);
  std::uint8_t* byte = p.Bits();
  for (int v : values)
    for (int c = 0; c < 3; ++c) *byte++ = static_cast<std::uint8_t>(v);
  return p;
}

inline std::array<int, 3> PixelAt(const Picture24& p, int x, int y) {
  const std::uint8_t* px = p.Row(y) + 3 * x;
  return {px[0], px[1], px[2]};
}

inline int GrayAt(const Picture24& p, int x, int y) { return p.Row(y)[3 * x]; }

// Runs `routine` (taking a Picture24&) on a copy of `input` with 1 thread and
// with `threads` threads, the program-wide generator starting from `seed`
// each time; the pictures and the generator's end states must agree.
template <typename Routine>
::testing::AssertionResult SameWhateverTheThreads(const Picture24& input, Routine routine,
                                                  int threads = 4, std::uint32_t seed = 99) {
  Picture24 single = input, split = input;
  std::uint32_t single_end, split_end;
  {
    ScopedFilterThreads one(1);
    ProgramRandom() = RandomGenerator(seed);
    routine(single);
    single_end = ProgramRandom().Seed();
  }
  {
    ScopedFilterThreads many(threads);
    ProgramRandom() = RandomGenerator(seed);
    routine(split);
    split_end = ProgramRandom().Seed();
  }
  if (single_end != split_end)
    return ::testing::AssertionFailure() << "the generator ends elsewhere with threads";
  return SamePixels(single, split);
}

}  // namespace lumetta::testing
