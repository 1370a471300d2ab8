/*
 * Checks SharpenPicture against LiteralSharpen, a 64-bit reading of the rule. Each inner byte
 * becomes its own value times K, less the sum of itself and its four neighbours times J, with each
 * product rounded by the add-and-shift and the difference clamped to 0..255. Border pixels keep
 * the source's bytes. The listed factors fit K = strength * 65536 and J = Round((strength - 1) / 5
 * * 65536).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/effects/filters/filters.h"
#include "core/error.h"
#include "filter_testing.h"

namespace lumetta {
namespace {

using testing::GrayAt;
using testing::GrayPicture;
using testing::NoisyPicture;
using testing::PixelAt;

// The rule as written, in 64 bits, with the factors given.
Picture24 LiteralSharpen(const Picture24& s, std::int64_t k, std::int64_t j) {
  // Starting from a copy is what keeps the first and last rows and columns unchanged.
  Picture24 d = s;
  for (int y = 1; y < s.Height() - 1; ++y)
    for (int i = 3; i < 3 * s.Width() - 3; ++i) {
      const std::int64_t c = s.Row(y)[i];
      const std::int64_t sum =
          s.Row(y - 1)[i] + s.Row(y)[i - 3] + c + s.Row(y)[i + 3] + s.Row(y + 1)[i];
      // Adding 32767 before the arithmetic shift gives the nearest whole number with halves going
      // down, negative products included.
      const std::int64_t v = ((c * k + 32767) >> 16) - ((sum * j + 32767) >> 16);
      d.Row(y)[i] = static_cast<std::uint8_t>(std::clamp<std::int64_t>(v, 0, 255));
    }
  return d;
}

int SharpenedCentre(int centre, int around) {
  Picture24 s =
      GrayPicture(3, 3, {around, around, around, around, centre, around, around, around, around});
  Picture24 d;
  // In a 3 x 3 picture only the centre is inner, so only it is sharpened.
  SharpenPicture(s, d, 5);
  return GrayAt(d, 1, 1);
}

// Strength 5: K = 327680, J = Round(0.8f * 65536) = 52429.
// 60 in 50s: (60K + 32767) shr 16 = 300, (260J + 32767) shr 16 = 208 -> 92.
// 50 in 60s: 250 - (290J + 32767) shr 16 = 250 - 232 = 18.
// 100 in 50s: 500 - 240 = 260 -> 255; 0 in 255s: 0 - 816 -> 0.
TEST(SharpenTest, FixedPointValuesWorkedByHand) {
  EXPECT_EQ(SharpenedCentre(60, 50), 92);
  EXPECT_EQ(SharpenedCentre(50, 60), 18);
  EXPECT_EQ(SharpenedCentre(100, 50), 255);
  EXPECT_EQ(SharpenedCentre(0, 255), 0);
}

// K = 131072 .. 327680 and J = 13107, 26214, 39322, 52429 cancel on flat areas.
TEST(SharpenTest, FlatPicturesStayFlatForTheStrengthsInUse) {
  // Rounding leaves K - 5J at 65537, 65538, 65534 and 65535 rather than 65536, so every gray value
  // is tried rather than assumed to cancel.
  for (float strength : {2.f, 3.f, 4.f, 5.f})
    for (int v = 0; v < 256; ++v) {
      Picture24 s = GrayPicture(3, 3, {v, v, v, v, v, v, v, v, v}), d;
      SharpenPicture(s, d, strength);
      ASSERT_EQ(GrayAt(d, 1, 1), v) << strength;
    }
}

// Against the rule with the factors worked by hand: 2 -> (131072, 13107),
// 0.5 -> (32768, Round(-0.1f * 65536) = -6554), 200 -> (13107200, 2608333);
// the last no longer fits 32-bit products.
TEST(SharpenTest, FollowsTheRuleAndKeepsTheBorder) {
  const Picture24 source = NoisyPicture(37, 9);
  const struct {
    float strength;
    std::int64_t k, j;
  } cases[] = {{2, 131072, 13107}, {0.5f, 32768, -6554}, {200, 13107200, 2608333}};
  for (const auto& c : cases) {
    Picture24 d;
    SharpenPicture(source, d, c.strength);
    EXPECT_TRUE(testing::SamePixels(d, LiteralSharpen(source, c.k, c.j))) << c.strength;
  }
}

TEST(SharpenTest, SmallerThanThreeByThreeFailsLeavingTheDestination) {
  for (auto [w, h] : {std::pair{2, 5}, {5, 2}, {1, 1}}) {
    const Picture24 source = NoisyPicture(w, h);
    Picture24 d = NoisyPicture(4, 4, 9);
    const Picture24 before = d;
    try {
      SharpenPicture(source, d, 5);
      ADD_FAILURE() << w << " x " << h << " was sharpened";
    } catch (const Error& e) {
      EXPECT_STREQ(e.what(), "Bitmap must be at least 3x3");
    }
    EXPECT_TRUE(testing::SamePixels(d, before));
  }
}

TEST(SharpenTest, AbsurdStrengthsAreRefused) {
  const Picture24 source = NoisyPicture(4, 4);
  Picture24 d;
  for (float strength : {1e20f, -40000.f, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity()})
    EXPECT_THROW(SharpenPicture(source, d, strength), Error) << strength;
  // The destination stays empty, so each refusal comes before it is sized or written.
  EXPECT_TRUE(d.Empty());
}

TEST(SharpenTest, SameWhateverTheThreadsAndInPlace) {
  const Picture24 source = NoisyPicture(40, 33);
  Picture24 apart;
  SharpenPicture(source, apart, 5);
  EXPECT_TRUE(
      testing::SameWhateverTheThreads(source, [](Picture24& p) { SharpenPicture(p, p, 5); }));
  Picture24 same = source;
  // Sharpening in place must match a separate destination, so no byte may read a neighbour that is
  // already sharpened.
  SharpenPicture(same, same, 5);
  EXPECT_TRUE(testing::SamePixels(same, apart));
}

}  // namespace
}  // namespace lumetta
