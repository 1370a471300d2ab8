#pragma once

#include <cstdint>

namespace lumetta {

// The generator every random effect draws from: a 32-bit seed advanced on
// every draw as seed := seed * 134775813 + 1 (mod 2^32); a draw of n gives
// the upper 32 bits of the 64-bit product seed * n, so 0..n-1 (0 for n <= 0).
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed = 0) : seed_(seed) {}

  int Next(int n) {
    seed_ = seed_ * kMultiplier + 1u;
    if (n <= 0) return 0;
    return static_cast<int>((std::uint64_t{seed_} * static_cast<std::uint32_t>(n)) >> 32);
  }

  std::uint32_t Seed() const { return seed_; }

  // The generator as it will be after `draws` more draws, in O(log draws):
  // lets work be split among threads without changing the sequence.
  RandomGenerator JumpedAhead(std::uint64_t draws) const;
  void Skip(std::uint64_t draws) { *this = JumpedAhead(draws); }

  static constexpr std::uint32_t kMultiplier = 134775813u;

 private:
  std::uint32_t seed_;
};

// The program-wide generator: seed 0 when the program starts, never reseeded.
RandomGenerator& ProgramRandom();

// One draw of the program-wide generator.
inline int Random(int n) { return ProgramRandom().Next(n); }

}  // namespace lumetta
