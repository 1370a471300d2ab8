#include <gtest/gtest.h>

#include "core/effects/filters/filters.h"
#include "filter_testing.h"

namespace lumetta {
namespace {

using testing::GrayAt;
using testing::NoisyPicture;
using testing::PixelAt;

// k = 1.3 on 100 x 100: K = 130. At (75, 50), r = 25: g = (1 / (1 - 25/130)
// - 1) * 65 = 15.476, so the sample is at x = 50 + 15.476 = 65.476, y = 50:
// 0.524 of column 65 and 0.476 of column 66. With column 66 at 200 and the
// rest black that is 95.24 -> 95.
TEST(FishEyeTest, SamplesWhereTheFormulaSaysInSinglePrecision) {
  Picture24 source(100, 100), destination(100, 100);
  std::fill(source.Bits(), source.Bits() + source.Stride() * 100, 0);
  for (int y = 0; y < 100; ++y)
    for (int c = 0; c < 3; ++c) source.Row(y)[3 * 66 + c] = 200;
  FishEye(source, destination, 1.3);
  EXPECT_EQ(GrayAt(destination, 75, 50), 95);
  EXPECT_EQ(GrayAt(destination, 50, 50), 0);
}

TEST(FishEyeTest, CentreShowsTheSourceCentre) {
  const Picture24 source = NoisyPicture(100, 100);
  Picture24 destination(100, 100);
  FishEye(source, destination, 0.7);
  EXPECT_EQ(PixelAt(destination, 50, 50), PixelAt(source, 50, 50));
}

// k = 0.25 on 20 x 20: K = 5, and (15, 10) and (13, 14) lie exactly on the
// circle, where the formula divides by zero: they show the source centre.
// Next to the circle the positions are huge but finite and wrap inside.
TEST(FishEyeTest, TheCircleOfRadiusKGivesTheCentreAndItsNeighboursStayInside) {
  const Picture24 source = NoisyPicture(20, 20);
  Picture24 destination(20, 20);
  FishEye(source, destination, 0.25);
  EXPECT_EQ(PixelAt(destination, 15, 10), PixelAt(source, 10, 10));
  EXPECT_EQ(PixelAt(destination, 13, 14), PixelAt(source, 10, 10));
  for (double k : {0.2500001, 0.2499999, 1e-30, 0.0, -1.0, 1e30})
    FishEye(source, destination, k);  // runs clean under the sanitizers
}

TEST(FishEyeTest, DestinationKeepsItsOwnSizeAndMayBeTheSource) {
  const Picture24 source = NoisyPicture(30, 20);
  Picture24 smaller(10, 40), same = source, apart(30, 20);
  FishEye(source, smaller, 1.1);
  EXPECT_EQ(smaller.Width(), 10);
  EXPECT_EQ(smaller.Height(), 40);
  FishEye(source, apart, 0.9);
  FishEye(same, same, 0.9);
  EXPECT_TRUE(testing::SamePixels(same, apart));
}

TEST(FishEyeTest, SameWhateverTheThreads) {
  const Picture24 source = NoisyPicture(70, 90);
  EXPECT_TRUE(testing::SameWhateverTheThreads(Picture24(65, 80),
                                              [&](Picture24& p) { FishEye(source, p, 1.3); }));
}

}  // namespace
}  // namespace lumetta
