#include <gtest/gtest.h>

#include <vector>

#include "core/effects/filters/filters.h"
#include "core/error.h"
#include "filter_testing.h"

namespace lumetta {
namespace {

using testing::NoisyPicture;
using testing::PixelAt;

// Each pixel's gray value is its row (mod 256), so a moved pixel tells where
// it came from.
Picture24 RowNumbers(int w, int h) {
  Picture24 p(w, h);
  for (int y = 0; y < h; ++y)
    for (int i = 0; i < 3 * w; ++i) p.Row(y)[i] = static_cast<std::uint8_t>(y);
  return p;
}

// Column x shows rows first..last moved down by shift[x]; all else as before.
void ExpectShifted(const Picture24& p, const std::vector<int>& shift, int first, int last) {
  for (int x = 0; x < static_cast<int>(shift.size()); ++x)
    for (int y = 0; y < p.Height(); ++y) {
      const int from = y - shift[x];
      const int expected = from >= first && from <= last ? from : y;
      ASSERT_EQ(testing::GrayAt(p, x, y), expected % 256) << "column " << x << ", row " << y;
    }
}

// a = 10, H = 200: rows 10..179 move by 10 plus the displacement of the
// column before: Round(10 sin(x pi / 20)) = 0, 2, 3, 5 for x = 0..3, and
// column 0 uses 0. Rows 0..19 of column 0 and everything outside 20 + d ..
// 189 + d keeps its content.
TEST(WaveTest, MovesRowsByTheSineOfTheColumnBefore) {
  Picture24 p = RowNumbers(5, 200);
  Wave(p, 10);
  ExpectShifted(p, {10, 10, 12, 13, 15}, 10, 179);
}

TEST(WaveTest, TooLowAPictureIsLeftAndAmplitudeBelowOneRefused) {
  Picture24 p = NoisyPicture(4, 30);
  const Picture24 before = p;
  Wave(p, 10);  // rows 10 down to 9: nothing to move
  EXPECT_TRUE(testing::SamePixels(p, before));
  EXPECT_THROW(Wave(p, 0), Error);
  EXPECT_THROW(Wave(p, -3), Error);
  Wave(p, 2147483647);
  EXPECT_TRUE(testing::SamePixels(p, before));
}

// b = min(10 div 2, 3) = 3; rows 0..6 move by 0 1 2 3 2 1 0 1 2.
TEST(ZigzagTest, ShiftsFollowTheTriangleWave) {
  Picture24 p = RowNumbers(9, 10);
  Zigzag(p, 3);
  ExpectShifted(p, {0, 1, 2, 3, 2, 1, 0, 1, 2}, 0, 6);
  Picture24 low = RowNumbers(4, 3);  // b = min(1, 20) = 1: 0 1 0 1
  Zigzag(low, 20);
  ExpectShifted(low, {0, 1, 0, 1}, 0, 1);
}

// The counter is 8 bits wide: past 255 it wraps to 0 and climbs again.
TEST(ZigzagTest, AHeightOver255ClimbsInAnEightBitCounter) {
  Picture24 p = RowNumbers(258, 600);
  Zigzag(p, 300);
  std::vector<int> shift(258);
  for (int x = 0; x < 258; ++x) shift[x] = x % 256;
  ExpectShifted(p, shift, 0, 299);
}

TEST(ZigzagTest, OnePixelHighIsRefusedAndLeftAsItWas) {
  for (auto [w, h, amount] : {std::tuple{5, 1, 20}, {1, 1, 20}, {5, 8, 0}, {5, 8, -4}}) {
    Picture24 p = NoisyPicture(w, h);
    const Picture24 before = p;
    EXPECT_THROW(Zigzag(p, amount), Error) << w << " x " << h << ", " << amount;
    EXPECT_TRUE(testing::SamePixels(p, before));
  }
}

// Bands of rows read the rows above them as they were before the band above
// moved them.
TEST(ColumnShiftTest, SameWhateverTheThreads) {
  const Picture24 input = NoisyPicture(45, 120);
  EXPECT_TRUE(testing::SameWhateverTheThreads(
      input, [](Picture24& p) { Wave(p, 10); }, 5));
  EXPECT_TRUE(testing::SameWhateverTheThreads(
      input, [](Picture24& p) { Zigzag(p, 20); }, 7));
  EXPECT_TRUE(testing::SameWhateverTheThreads(
      input, [](Picture24& p) { Zigzag(p, 1); }, 3));
}

}  // namespace
}  // namespace lumetta
