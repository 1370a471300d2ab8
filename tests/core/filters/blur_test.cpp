#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/effects/filters/filters.h"
#include "filter_testing.h"

namespace lumetta {
namespace {

using testing::GrayPicture;
using testing::NoisyPicture;

// The rule as written, reading the picture as it is at each pixel, with the
// last row or column standing in where the mirror leaves the picture.
void LiteralBlur(Picture24& p, int d) {
  const int w = p.Width(), h = p.Height();
  for (int y = 0; y < h; ++y) {
    const int u = y - d < 0 ? y : y - d;
    const int l = y + d < h ? y + d : std::min(h - y, h - 1);
    for (int x = 0; x < w; ++x) {
      const int a = x - d < 0 ? x : x - d;
      const int b = x + d < w ? x + d : std::min(w - x, w - 1);
      for (int c = 0; c < 3; ++c)
        p.Row(y)[3 * x + c] =
            static_cast<std::uint8_t>((p.Row(u)[3 * a + c] + p.Row(l)[3 * a + c] +
                                       p.Row(u)[3 * b + c] + p.Row(l)[3 * b + c]) >>
                                      2);
    }
  }
}

// Worked by hand. Row 0 reads itself: (0,0) = (0 + 120 + 40 + 160) / 4 = 80,
// then (1,0) reads that 80: (80 + 120 + 80 + 200) / 4 = 120, and (2,0)
// mirrors its right column to column 1: (120 + 160) * 2 / 4 = 140. Row 2
// mirrors its lower row to row 1, already blurred.
TEST(BlurTest, ReadsPixelsAlreadyBlurredAndMirrorsAtTheFarEdges) {
  Picture24 p = GrayPicture(3, 3, {0, 40, 80, 120, 160, 200, 240, 20, 60});
  Blur(p, 1);
  EXPECT_TRUE(
      testing::SamePixels(p, GrayPicture(3, 3, {80, 120, 140, 115, 130, 70, 122, 92, 130})));
}

// At a distance not smaller than the picture the mirror of row 0 would be
// row 2 of a 2-row picture; the last row stands in. (0,0) = (0 + 200 + 100 +
// 40) / 4 = 85; (1,0) reads column 1 only: (100 + 40) * 2 / 4 = 70; row 1
// reads itself: (200 * 2 + 40 * 2) / 4 = 120, then 40.
TEST(BlurTest, DistanceReachingTheSizeStaysInside) {
  Picture24 p = GrayPicture(2, 2, {0, 100, 200, 40});
  Blur(p, 2);
  EXPECT_TRUE(testing::SamePixels(p, GrayPicture(2, 2, {85, 70, 120, 40})));
  Picture24 one = GrayPicture(1, 1, {77});
  Blur(one, 5);
  EXPECT_TRUE(testing::SamePixels(one, GrayPicture(1, 1, {77})));
}

TEST(BlurTest, OneColorStaysAndDistanceZeroDoesNothing) {
  Picture24 flat(9, 6);
  std::fill(flat.Bits(), flat.Bits() + flat.Stride() * 6, 93);
  const Picture24 expected = flat;
  Blur(flat, 1);
  EXPECT_TRUE(testing::SamePixels(flat, expected));
  Picture24 p = NoisyPicture(5, 5);
  const Picture24 before = p;
  Blur(p, 0);
  Blur(p, -2);
  EXPECT_TRUE(testing::SamePixels(p, before));
}

// Shapes where every band of rows and columns (reading itself, reading
// others, mirrored) has a different extent, against the rule as written.
TEST(BlurTest, FollowsTheRuleOnEveryShape) {
  for (int d : {1, 2, 3, 5})
    for (auto [w, h] : {std::pair{40, 30}, {7, 50}, {50, 7}, {2 * d + 1, 2 * d}, {d, d + 1}}) {
      Picture24 expected = NoisyPicture(w, h), actual = expected;
      LiteralBlur(expected, d);
      Blur(actual, d);
      EXPECT_TRUE(testing::SamePixels(actual, expected)) << "d " << d << ", " << w << " x " << h;
    }
}

TEST(BlurTest, RepeatBlurIsCountPlusOnePassesAtDistanceThree) {
  const Picture24 input = NoisyPicture(20, 15);
  for (int count : {0, 2}) {
    Picture24 repeated = input, by_hand = input;
    RepeatBlur(repeated, count);
    for (int pass = 0; pass <= count; ++pass) LiteralBlur(by_hand, 3);
    EXPECT_TRUE(testing::SamePixels(repeated, by_hand)) << count;
  }
}

// A gray plane blurs as each channel of the picture does, edges included
// (sizes below, near and above the distance).
TEST(BlurTest, RepeatBlurGrayMatchesEachChannelOfRepeatBlur) {
  for (auto [w, h] : {std::pair{20, 15}, {5, 4}, {3, 30}}) {
    const Picture24 noisy = NoisyPicture(w, h);
    std::vector<std::uint8_t> plane(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < plane.size(); ++i) plane[i] = noisy.Bits()[3 * i + 1];
    Picture24 gray(w, h);
    for (std::size_t i = 0; i < plane.size(); ++i)
      for (int c = 0; c < 3; ++c) gray.Bits()[3 * i + c] = plane[i];
    RepeatBlur(gray, 2);
    RepeatBlurGray(plane.data(), w, h, 2);
    for (std::size_t i = 0; i < plane.size(); ++i)
      ASSERT_EQ(plane[i], gray.Bits()[3 * i]) << w << " x " << h << " at " << i;
  }
}

}  // namespace
}  // namespace lumetta
