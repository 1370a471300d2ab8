#include <gtest/gtest.h>

#include "core/effects/filters/filters.h"
#include "filter_testing.h"

namespace lumetta {
namespace {

using testing::GrayPicture;
using testing::NoisyPicture;

// The rule as written: columns outer, three draws per pixel, current colors.
void LiteralSpray(Picture24& p, int r, RandomGenerator& g) {
  for (int x = 0; x < p.Width(); ++x)
    for (int y = 0; y < p.Height(); ++y) {
      const int k = g.Next(r);
      const int sx = x + k - g.Next(2 * k);
      const int sy = y + k - g.Next(2 * k);
      if (sx >= 0 && sx < p.Width() && sy >= 0 && sy < p.Height())
        for (int c = 0; c < 3; ++c) p.Row(y)[3 * x + c] = p.Row(sy)[3 * sx + c];
    }
}

// From seed 0 with radius 3 the draws give, column by column: (1,0) takes
// (2,1); (2,0) takes (3,0); (2,1) takes (2,2); (3,1) would take (4,1),
// outside, and stays; every other pixel draws k = 0 and keeps its color.
TEST(SprayTest, FirstDrawsOfAFreshRun) {
  ProgramRandom() = RandomGenerator(0);
  Picture24 p = GrayPicture(4, 3, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120});
  Spray(p, 3);
  EXPECT_TRUE(testing::SamePixels(
      p, GrayPicture(4, 3, {10, 70, 40, 40, 50, 60, 110, 80, 90, 100, 110, 120})));
  EXPECT_EQ(ProgramRandom().Seed(), RandomGenerator(0).JumpedAhead(36).Seed());
}

TEST(SprayTest, RadiusZeroOrOneKeepsThePictureButDraws) {
  const Picture24 input = NoisyPicture(6, 5);
  for (int r : {0, 1}) {
    Picture24 p = input;
    ProgramRandom() = RandomGenerator(3);
    Spray(p, r);
    EXPECT_TRUE(testing::SamePixels(p, input));
    EXPECT_EQ(ProgramRandom().Seed(), RandomGenerator(3).JumpedAhead(90).Seed());
  }
}

// Heights around the 32-pixel lanes, and a radius past the 16-bit lanes.
TEST(SprayTest, FollowsTheRuleDrawForDraw) {
  for (int r : {2, 5, 15, 40000})
    for (auto [w, h] : {std::pair{1, 1}, {30, 31}, {70, 33}, {3, 64}}) {
      Picture24 expected = NoisyPicture(w, h), actual = expected;
      RandomGenerator g(777);
      LiteralSpray(expected, r, g);
      ProgramRandom() = RandomGenerator(777);
      Spray(actual, r);
      EXPECT_TRUE(testing::SamePixels(actual, expected)) << "r " << r << ", " << w << " x " << h;
      EXPECT_EQ(ProgramRandom().Seed(), g.Seed());
    }
}

TEST(SprayTest, SameWhateverTheThreads) {
  EXPECT_TRUE(
      testing::SameWhateverTheThreads(NoisyPicture(150, 40), [](Picture24& p) { Spray(p, 15); }));
}

}  // namespace
}  // namespace lumetta
