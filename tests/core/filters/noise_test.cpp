#include <gtest/gtest.h>

#include "core/effects/filters/clamp_byte.h"
#include "core/effects/filters/filters.h"
#include "core/error.h"
#include "filter_testing.h"

namespace lumetta {
namespace {

using testing::GrayPicture;
using testing::NoisyPicture;
using testing::PixelAt;

// The rule as written: one draw per byte, or one per pixel for all three.
void LiteralNoise(Picture24& p, int amount, bool per_pixel, RandomGenerator& g) {
  std::uint8_t* byte = p.Bits();
  for (std::int64_t i = 0; i < std::int64_t{p.Width()} * p.Height(); ++i) {
    int n = g.Next(amount) - (amount >> 1);
    for (int c = 0; c < 3; ++c, ++byte) {
      if (!per_pixel && c > 0) n = g.Next(amount) - (amount >> 1);
      *byte = ClampByte(*byte + n);
    }
  }
}

// From seed 0 the seeds run 1, 134775814, 3698175007, and the draws of 50
// are 0, 1 and 43 (the top 32 bits of seed * 50): blue 100 - 25, green
// 100 + 1 - 25, red 100 + 43 - 25.
TEST(NoiseTest, ColorNoiseOfAFreshRunDrawsBlueGreenRed) {
  for (int run = 0; run < 2; ++run) {
    ProgramRandom() = RandomGenerator(0);
    Picture24 p = GrayPicture(1, 1, {100});
    ColorNoise(p, 50);
    EXPECT_EQ(PixelAt(p, 0, 0), (std::array<int, 3>{75, 76, 118}));
    EXPECT_EQ(ProgramRandom().Seed(), 3698175007u);
  }
}

// Draws of 60 from seed 0: 0, 1, 51, less 30: -30, -29, +21, clamped.
TEST(NoiseTest, MonoNoiseMovesAPixelsChannelsTogether) {
  ProgramRandom() = RandomGenerator(0);
  Picture24 p = GrayPicture(3, 1, {10, 100, 250});
  MonoNoise(p, 60);
  EXPECT_TRUE(testing::SamePixels(p, GrayPicture(3, 1, {0, 71, 255})));
}

TEST(NoiseTest, MonoNoiseKeepsGrayColorNoiseDoesNot) {
  Picture24 mono(40, 30), color(40, 30);
  std::fill(mono.Bits(), mono.Bits() + mono.Stride() * 30, 128);
  std::fill(color.Bits(), color.Bits() + color.Stride() * 30, 128);
  MonoNoise(mono, 60);
  ColorNoise(color, 50);
  int gray_in_color = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const auto m = PixelAt(mono, x, y), c = PixelAt(color, x, y);
      EXPECT_TRUE(m[0] == m[1] && m[1] == m[2]);
      gray_in_color += c[0] == c[1] && c[1] == c[2];
    }
  EXPECT_LT(gray_in_color, 10);
}

// Random(0) and Random(1) are 0 and so is half of either amount, but every
// draw is still made: later effects see the generator where the rule leaves it.
TEST(NoiseTest, AmountsZeroAndOneChangeNothingButStillDraw) {
  const Picture24 input = NoisyPicture(5, 4);
  for (int amount : {0, 1}) {
    Picture24 color = input, mono = input;
    ProgramRandom() = RandomGenerator(5);
    ColorNoise(color, amount);
    EXPECT_EQ(ProgramRandom().Seed(), RandomGenerator(5).JumpedAhead(60).Seed());
    MonoNoise(mono, amount);
    EXPECT_EQ(ProgramRandom().Seed(), RandomGenerator(5).JumpedAhead(80).Seed());
    EXPECT_TRUE(testing::SamePixels(color, input));
    EXPECT_TRUE(testing::SamePixels(mono, input));
  }
}

// Sizes around the 32-draw lanes, and amounts past the 16-bit lanes.
TEST(NoiseTest, FollowsTheRuleDrawForDraw) {
  for (int amount : {2, 3, 50, 255, 32768, 40000, 1 << 30})
    for (auto [w, h] : {std::pair{1, 1}, {10, 1}, {11, 3}, {37, 23}}) {
      for (bool per_pixel : {false, true}) {
        Picture24 expected = NoisyPicture(w, h), actual = expected;
        RandomGenerator g(12345);
        LiteralNoise(expected, amount, per_pixel, g);
        ProgramRandom() = RandomGenerator(12345);
        per_pixel ? MonoNoise(actual, amount) : ColorNoise(actual, amount);
        EXPECT_TRUE(testing::SamePixels(actual, expected))
            << "amount " << amount << ", " << w << " x " << h << (per_pixel ? ", mono" : "");
        EXPECT_EQ(ProgramRandom().Seed(), g.Seed());
      }
    }
}

TEST(NoiseTest, SameWhateverTheThreads) {
  const Picture24 input = NoisyPicture(61, 47);
  EXPECT_TRUE(testing::SameWhateverTheThreads(input, [](Picture24& p) { ColorNoise(p, 50); }));
  EXPECT_TRUE(testing::SameWhateverTheThreads(
      input, [](Picture24& p) { MonoNoise(p, 60); }, 3));
  EXPECT_TRUE(testing::SameWhateverTheThreads(
      input, [](Picture24& p) { ColorNoise(p, 70000); }, 5));
}

TEST(NoiseTest, NegativeAmountIsRefusedWithoutDrawing) {
  Picture24 p = NoisyPicture(3, 3);
  const Picture24 before = p;
  ProgramRandom() = RandomGenerator(8);
  EXPECT_THROW(ColorNoise(p, -1), Error);
  EXPECT_THROW(MonoNoise(p, -50), Error);
  EXPECT_EQ(ProgramRandom().Seed(), 8u);
  EXPECT_TRUE(testing::SamePixels(p, before));
}

}  // namespace
}  // namespace lumetta
