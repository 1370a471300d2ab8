#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/effects/filters/filters.h"
#include "core/error.h"
#include "filter_testing.h"

namespace lumetta {
namespace {

using testing::NoisyPicture;
using testing::PixelAt;

Picture24 MapOfBlue(int w, int h, std::uint8_t blue) {
  Picture24 m(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) m.Row(y)[3 * x] = blue;
  return m;
}

// Destination pixels show the source moved by (dx, dy); those whose source
// lies outside keep the destination's own.
void ExpectMoved(const Picture24& d, const Picture24& s, const Picture24& before, int dx, int dy) {
  for (int y = 0; y < d.Height(); ++y)
    for (int x = 0; x < d.Width(); ++x) {
      const int sx = x + dx, sy = y + dy;
      const bool inside = sx >= 0 && sx < s.Width() && sy >= 0 && sy < s.Height();
      ASSERT_EQ(PixelAt(d, x, y), inside ? PixelAt(s, sx, sy) : PixelAt(before, x, y))
          << x << ", " << y;
    }
}

// The divisor and radius the artistic family passes (1.2, 0.3) are raised to
// 10 and 5. Blue i points at angle i / 10: 0 -> (0, 5); 16 -> (Round(-5 sin
// 1.6), Round(5 cos 1.6)) = (-5, 0); 8 -> (Round(-3.59), Round(3.48)) = (-4, 3).
TEST(DisplaceByMapTest, BlueChoosesTheOffset) {
  const Picture24 source = NoisyPicture(12, 9);
  const Picture24 before = NoisyPicture(12, 9, 5);
  const struct {
    std::uint8_t blue;
    int dx, dy;
  } cases[] = {{0, 0, 5}, {16, -5, 0}, {8, -4, 3}};
  for (const auto& c : cases) {
    Picture24 destination = before;
    DisplaceByMap(source, MapOfBlue(12, 9, c.blue), destination, 1.2, 0.3);
    ExpectMoved(destination, source, before, c.dx, c.dy);
  }
  // Above the floors the values count: divisor 20, radius 8 at blue 0 is (0, 8).
  Picture24 destination = before;
  DisplaceByMap(source, MapOfBlue(12, 9, 0), destination, 20, 8);
  ExpectMoved(destination, source, before, 0, 8);
}

// The rule as written, with every blue byte choosing its own offset.
TEST(DisplaceByMapTest, FollowsTheRuleWithAVariedMap) {
  const Picture24 source = NoisyPicture(40, 30), map = NoisyPicture(40, 30, 21);
  const Picture24 before = NoisyPicture(40, 30, 8);
  Picture24 expected = before, actual = before;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const double angle = map.Row(y)[3 * x] / 10.0;
      const int sx = x + static_cast<int>(std::lrint(-5 * std::sin(angle)));
      const int sy = y + static_cast<int>(std::lrint(5 * std::cos(angle)));
      if (sx >= 0 && sx < 40 && sy >= 0 && sy < 30)
        for (int c = 0; c < 3; ++c) expected.Row(y)[3 * x + c] = source.Row(sy)[3 * sx + c];
    }
  DisplaceByMap(source, map, actual, 1.2, 0.3);
  EXPECT_TRUE(testing::SamePixels(actual, expected));
}

// Blue 31 points up: (Round(-5 sin 3.1), Round(5 cos 3.1)) = (0, -5). Done in
// place, each row takes the row five above as already moved, so every row
// ends as row y mod 5 was.
TEST(DisplaceByMapTest, InPlaceReadsRowsAlreadyMovedEvenWithThreads) {
  testing::ScopedFilterThreads threads(4);
  const Picture24 input = NoisyPicture(6, 17);
  Picture24 p = input;
  DisplaceByMap(p, MapOfBlue(6, 17, 31), p, 1.2, 0.3);
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 6; ++x) ASSERT_EQ(PixelAt(p, x, y), PixelAt(input, x, y % 5));
}

TEST(DisplaceByMapTest, SizesMustAgreeAndHugeRadiiMoveEverythingOutside) {
  const Picture24 source = NoisyPicture(8, 6);
  Picture24 destination = NoisyPicture(8, 6, 2);
  const Picture24 before = destination;
  EXPECT_THROW(DisplaceByMap(source, MapOfBlue(8, 5, 0), destination, 10, 5), Error);
  Picture24 narrow = NoisyPicture(7, 6);
  EXPECT_THROW(DisplaceByMap(source, MapOfBlue(8, 6, 0), narrow, 10, 5), Error);
  for (double radius : {1e300, std::numeric_limits<double>::infinity()})
    DisplaceByMap(source, MapOfBlue(8, 6, 40), destination, 10, radius);
  EXPECT_TRUE(testing::SamePixels(destination, before));
}

TEST(DisplaceByMapTest, SameWhateverTheThreads) {
  const Picture24 source = NoisyPicture(50, 40), map = NoisyPicture(50, 40, 11);
  EXPECT_TRUE(testing::SameWhateverTheThreads(
      NoisyPicture(50, 40, 4), [&](Picture24& p) { DisplaceByMap(source, map, p, 1.2, 0.3); }));
}

}  // namespace
}  // namespace lumetta
