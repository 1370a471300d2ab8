/*
 * Checks that Mosaic gives each pixel the color of its block's top-left pixel, with the blocks at
 * the right and bottom edges cut short, and tries block sizes at both ends of the range and
 * several thread counts.
 */
#include <gtest/gtest.h>

#include "core/effects/filters/filters.h"
#include "filter_testing.h"

namespace lumetta {
namespace {

using testing::NoisyPicture;
using testing::PixelAt;

// Blocks of 5 on 12 x 7 start at columns 0, 5, 10 (widths 5, 5, 2) and rows
// 0, 5 (heights 5, 2).
TEST(MosaicTest, BlocksTakeTheirTopLeftPixelAndTheLastOnesAreSmaller) {
  const Picture24 input = NoisyPicture(12, 7);
  Picture24 p = input;
  Mosaic(p, 5);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 12; ++x)
      ASSERT_EQ(PixelAt(p, x, y), PixelAt(input, x / 5 * 5, y / 5 * 5)) << x << ", " << y;
}

TEST(MosaicTest, BlockOfOneOrLessDoesNothingAndAHugeBlockTakesTheCorner) {
  const Picture24 input = NoisyPicture(6, 4);
  // Zero and negative sizes are not refused; like a block of one, they leave every pixel as it
  // was.
  for (int block : {1, 0, -3}) {
    Picture24 p = input;
    Mosaic(p, block);
    EXPECT_TRUE(testing::SamePixels(p, input)) << block;
  }
  Picture24 p = input;
  // The largest int gives one block over the whole 6 x 4 picture, so all 24 pixels take the color
  // at (0, 0).
  Mosaic(p, 2147483647);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) ASSERT_EQ(PixelAt(p, x, y), PixelAt(input, 0, 0));
}

TEST(MosaicTest, SameWhateverTheThreads) {
  EXPECT_TRUE(
      testing::SameWhateverTheThreads(NoisyPicture(41, 37), [](Picture24& p) { Mosaic(p, 4); }));
}

}  // namespace
}  // namespace lumetta
