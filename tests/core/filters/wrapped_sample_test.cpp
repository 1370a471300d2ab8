/*
 * Checks WrappedSampler on hand-worked points. It weighs the four pixels around a position,
 * rounding halves to even. A neighbour just past the last column or row is taken from index 0,
 * farther positions wrap modulo the size, and negative coordinates truncate toward zero.
 */
#include "core/effects/filters/wrapped_sample.h"

#include <gtest/gtest.h>

#include "filter_testing.h"

namespace lumetta {
namespace {

using testing::GrayPicture;

// The test picture is gray, so all three channels must agree, and one of them stands for the
// sample.
int GraySample(const Picture24& p, float x, float y) {
  std::uint8_t out[3];
  WrappedSampler(p).Sample(x, y, out);
  EXPECT_TRUE(out[0] == out[1] && out[1] == out[2]);
  return out[0];
}

// Worked by hand on a 4 x 2 picture of rows 10 19 60 100 / 200 0 0 50.
TEST(WrappedSampleTest, WeighsFourPixelsWrapsAndMirrorsAsTheEffectsDo) {
  const Picture24 p = GrayPicture(4, 2, {10, 19, 60, 100, 200, 0, 0, 50});
  const struct {
    float x, y;
    int expected;
    const char* why;
  } cases[] = {
      {2, 0, 60, "a whole position is that pixel"},
      {0.5f, 0, 14, "(10 + 19) / 2 = 14.5 rounds to even"},
      {1.5f, 0, 40, "(19 + 60) / 2 = 39.5 rounds to even"},
      {0, 0.25f, 58, "10 * 0.75 + 200 * 0.25 = 57.5 rounds to even"},
      {3.5f, 0, 55, "column 4 mirrors to 4 - 3 - 1 = 0: (100 + 10) / 2"},
      {5, 0, 19, "column 5 wraps to 5 mod 4 = 1"},
      {-1, 0, 100, "trunc -1, weights 0 and 1, wraps to 2: all of column 3"},
      {-1.25f, 0, 90, "weights 0.25 on column 2 and 0.75 on 3: 15 + 75"},
      {-0.25f, 0, 17, "trunc 0, no wrap, weights flipped: 10 * 0.25 + 19 * 0.75 = 16.75"},
      {0, 2, 10, "row 2 wraps to row 0"},
      {0, 1.5f, 105, "row 2 mirrors to 2 - 1 - 1 = 0: (200 + 10) / 2"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GraySample(p, c.x, c.y), c.expected) << c.x << ", " << c.y << ": " << c.why;
}

}  // namespace
}  // namespace lumetta
