/*
 * Checks Invert, which turns each byte b into 255 - b, and Posterize, which rounds each channel to
 * the nearest multiple of the step, with halves going to the even multiple, and caps the result at
 * 255. Posterize writes a destination sized like the source, and that destination may be the
 * source itself. Steps below one are refused, and thread counts must not change either result.
 */
#include <gtest/gtest.h>

#include "core/effects/filters/filters.h"
#include "core/error.h"
#include "filter_testing.h"

namespace lumetta {
namespace {

using testing::GrayAt;
using testing::GrayPicture;
using testing::NoisyPicture;

TEST(InvertTest, EveryByteBecomes255MinusItselfAndTwiceIsNothing) {
  Picture24 p = GrayPicture(3, 1, {0, 200, 255});
  Invert(p);
  EXPECT_TRUE(testing::SamePixels(p, GrayPicture(3, 1, {255, 55, 0})));
  const Picture24 input = NoisyPicture(33, 9);
  p = input;
  Invert(p);
  EXPECT_EQ(p.Bits()[7], 255 - input.Bits()[7]);
  Invert(p);
  EXPECT_TRUE(testing::SamePixels(p, input));
}

// Every channel value through a step, one pixel per value.
Picture24 PosterizeAllValues(int step) {
  // A 256 x 1 gray picture whose pixel c holds c in all three channels, so one call shows what a
  // step does to every byte value.
  Picture24 all(256, 1), out;
  for (int c = 0; c < 256; ++c)
    all.Row(0)[3 * c] = all.Row(0)[3 * c + 1] = all.Row(0)[3 * c + 2] = c;
  Posterize(all, out, step);
  return out;
}

TEST(PosterizeTest, Step53GivesTheSixBands) {
  // The bands change where the remainder passes half of 53: 26 stays 0 and 27 goes to 53, while
  // 239 (remainder 27) reaches 5 * 53 = 265 and is capped at 255.
  const Picture24 out = PosterizeAllValues(53);
  const struct {
    int from, to, value;
  } bands[] = {{0, 26, 0},      {27, 79, 53},    {80, 132, 106},
               {133, 185, 159}, {186, 238, 212}, {239, 255, 255}};
  for (const auto& band : bands)
    for (int c = band.from; c <= band.to; ++c) ASSERT_EQ(GrayAt(out, c, 0), band.value) << c;
}

// Halves go to the even multiple: 250 / 100 = 2.5 -> 200, 50 / 100 -> 0,
// 150 / 100 -> 200, 5 / 2 = 2.5 -> 4, 255 / 2 = 127.5 -> 256, kept to 255,
// 127 / 254 = 0.5 -> 0; a step over 255 still rounds (151 / 300 -> 300 -> 255).
TEST(PosterizeTest, HalvesRoundToEven) {
  const struct {
    int step, value, expected;
  } cases[] = {{100, 250, 200}, {100, 251, 255}, {100, 50, 0},  {100, 150, 200},
               {100, 149, 100}, {2, 1, 0},       {2, 3, 4},     {2, 5, 4},
               {2, 255, 255},   {1, 77, 77},     {255, 127, 0}, {255, 128, 255},
               {254, 127, 0},   {254, 128, 254}, {300, 150, 0}, {300, 151, 255}};
  for (const auto& c : cases)
    EXPECT_EQ(GrayAt(PosterizeAllValues(c.step), c.value, 0), c.expected)
        << c.value << " by " << c.step;
}

// Every step against integer arithmetic: q = c div s, one more when the
// remainder is over half the step, or exactly half and q odd.
TEST(PosterizeTest, EveryStepAndValueMatchesRoundingByHand) {
  // Steps run past 255, where every value rounds to 0 or to one step, capped at 255.
  for (int step = 1; step <= 600; ++step) {
    const Picture24 out = PosterizeAllValues(step);
    for (int c = 0; c < 256; ++c) {
      int q = c / step;
      const int twice_rest = 2 * (c % step);
      // twice_rest compares the remainder with half the step without fractions; on a tie, an odd q
      // moves up to the even multiple.
      if (twice_rest > step || (twice_rest == step && q % 2 == 1)) ++q;
      ASSERT_EQ(GrayAt(out, c, 0), std::min(255, q * step)) << c << " by " << step;
    }
  }
}

TEST(PosterizeTest, DestinationTakesTheSourceSizeAndMayBeTheSource) {
  const Picture24 input = NoisyPicture(7, 5);
  // elsewhere starts at 2 x 2 and must come out 7 x 5, and the in-place run must give the same
  // pixels.
  Picture24 elsewhere(2, 2), in_place = input;
  Posterize(input, elsewhere, 53);
  Posterize(in_place, in_place, 53);
  EXPECT_EQ(elsewhere.Width(), 7);
  EXPECT_TRUE(testing::SamePixels(elsewhere, in_place));
}

TEST(PosterizeTest, StepBelowOneIsRefusedLeavingTheDestination) {
  const Picture24 input = NoisyPicture(4, 4);
  Picture24 destination = GrayPicture(1, 1, {9});
  EXPECT_THROW(Posterize(input, destination, 0), Error);
  EXPECT_THROW(Posterize(input, destination, -53), Error);
  EXPECT_TRUE(testing::SamePixels(destination, GrayPicture(1, 1, {9})));
}

TEST(ToneTest, SameWhateverTheThreads) {
  const Picture24 input = NoisyPicture(50, 31);
  EXPECT_TRUE(testing::SameWhateverTheThreads(input, [](Picture24& p) { Invert(p); }));
  EXPECT_TRUE(testing::SameWhateverTheThreads(input, [](Picture24& p) { Posterize(p, p, 53); }));
}

}  // namespace
}  // namespace lumetta
