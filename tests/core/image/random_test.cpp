/*
 * Tests a generator that steps its 32-bit seed as seed * 134775813 + 1 modulo 2^32 and returns
 * (seed * n) >> 32 after each step, plus its jump-ahead, then the Round and Trunc helpers. Round
 * sends halves to the even integer for double and float alike, and Trunc cuts toward zero.
 */
#include "core/image/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/image/rounding.h"

namespace lumetta {
namespace {

// seed 0 -> 1 -> 134775814 -> 134775814 * 134775813 + 1 mod 2^32 = 3698175007
// draws of 100: (1 * 100) >> 32 = 0; (134775814 * 100) >> 32 = 3;
// (3698175007 * 100) >> 32 = 86.
TEST(RandomTest, FirstDrawsFromSeedZero) {
  RandomGenerator g;
  EXPECT_EQ(g.Next(100), 0);
  EXPECT_EQ(g.Next(100), 3);
  EXPECT_EQ(g.Next(100), 86);
  EXPECT_EQ(g.Seed(), 3698175007u);
}

TEST(RandomTest, EveryDrawAdvancesEvenForZeroAndOne) {
  RandomGenerator g;
  EXPECT_EQ(g.Next(0), 0);
  EXPECT_EQ(g.Next(1), 0);
  EXPECT_EQ(g.Next(-5), 0);
  // Three draws land on the same seed as the three draws of 100 above, so counts of 0, 1 or below
  // still step the generator.
  EXPECT_EQ(g.Seed(), 3698175007u);
}

TEST(RandomTest, JumpAheadLandsWhereSingleStepsLand) {
  for (std::uint64_t k : {0ull, 1ull, 2ull, 7ull, 1000ull, 123457ull}) {
    RandomGenerator stepped(99);
    for (std::uint64_t i = 0; i < k; ++i) stepped.Next(1);
    // Each k, including 0 and counts past one step, must give the seed k single steps reach.
    EXPECT_EQ(RandomGenerator(99).JumpedAhead(k).Seed(), stepped.Seed()) << k;
  }
  // The period is 2^32: a full cycle comes back to the start.
  EXPECT_EQ(RandomGenerator(99).JumpedAhead(1ull << 32).Seed(), 99u);
}

TEST(RoundingTest, HalvesGoToEvenAndTruncDropsTheFraction) {
  const struct {
    double v;
    int round, trunc;
  } cases[] = {{2.5, 2, 2}, {3.5, 4, 3},    {-2.5, -2, -2}, {0.5, 0, 0},
               {1.5, 2, 1}, {2.4999, 2, 2}, {-1.7, -2, -1}, {-0.5, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Round(c.v), c.round) << c.v;
    EXPECT_EQ(Round(static_cast<float>(c.v)), c.round) << c.v;
    EXPECT_EQ(Trunc(c.v), c.trunc) << c.v;
  }
  // Values beyond the int range saturate instead of wrapping, and NaN gives 0.
  EXPECT_EQ(Trunc(1e300), INT_MAX);
  EXPECT_EQ(Trunc(-1e300), INT_MIN);
  EXPECT_EQ(Trunc(std::nan("")), 0);
}

}  // namespace
}  // namespace lumetta
