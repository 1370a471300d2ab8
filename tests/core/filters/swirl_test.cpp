#include <gtest/gtest.h>

#include <numbers>

#include "core/effects/filters/filters.h"
#include "core/error.h"
#include "filter_testing.h"

namespace lumetta {
namespace {

using testing::NoisyPicture;
using testing::PixelAt;

TEST(PolarAngleTest, CoversMinusHalfPiToThreeHalvesPi) {
  constexpr float pi = std::numbers::pi_v<float>;
  const struct {
    float dx, dy, angle;
  } cases[] = {{0, 1, pi / 2},       {0, -1, -pi / 2},    {0, 0, -pi / 2},
               {1, 1, pi / 4},       {1, -1, -pi / 4},    {-1, 0, pi},
               {-1, -1, 5 * pi / 4}, {-1, 1, 3 * pi / 4}, {2, 0, 0}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(PolarAngle(c.dx, c.dy), c.angle) << c.dx << ", " << c.dy;
}

TEST(SwirlTest, OddSizesKeepTheCentrePixel) {
  const Picture24 source = NoisyPicture(31, 17);
  Picture24 destination;
  for (int rate : {99, 50, 35, 1}) {
    Swirl(source, destination, rate);
    EXPECT_EQ(destination.Width(), 31);
    EXPECT_EQ(PixelAt(destination, 15, 8), PixelAt(source, 15, 8)) << rate;
  }
}

// A point at distance a * pi / 2 turns by pi/2 - pi/2 = 0. With a = 113 that
// distance is 177.50002: on a 360 x 5 picture (centre 179.5, 2) the pixel
// 177.5 to the right of the centre, (357, 2), samples its own place up to a
// few millionths of a pixel, which rounds back to its own color.
TEST(SwirlTest, APixelAtRateTimesHalfPiSamplesItself) {
  const Picture24 source = NoisyPicture(360, 5);
  Picture24 destination;
  Swirl(source, destination, 113);
  EXPECT_EQ(PixelAt(destination, 357, 2), PixelAt(source, 357, 2));
  EXPECT_NE(PixelAt(destination, 300, 2), PixelAt(source, 300, 2));
}

TEST(SwirlTest, RateBelowOneIsRefusedLeavingTheDestination) {
  const Picture24 source = NoisyPicture(5, 5);
  Picture24 destination = NoisyPicture(2, 2, 3);
  const Picture24 before = destination;
  EXPECT_THROW(Swirl(source, destination, 0), Error);
  EXPECT_THROW(Swirl(source, destination, -35), Error);
  EXPECT_TRUE(testing::SamePixels(destination, before));
}

TEST(SwirlTest, SameWhateverTheThreadsAndInPlace) {
  const Picture24 source = NoisyPicture(64, 48);
  EXPECT_TRUE(testing::SameWhateverTheThreads(source, [](Picture24& p) { Swirl(p, p, 35); }));
  Picture24 apart, same = source;
  Swirl(source, apart, 35);
  Swirl(same, same, 35);
  EXPECT_TRUE(testing::SamePixels(same, apart));
}

}  // namespace
}  // namespace lumetta
