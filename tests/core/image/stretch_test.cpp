/*
 * Tests Bitmap32::StretchOnto, which samples a source rectangle into a destination rectangle
 * clipped to the target. It picks the nearest or a linearly weighted source pixel according to
 * stretch_filter, then writes it as draw_mode says.
 */
#include <gtest/gtest.h>

#include "testing/pictures.h"

namespace lumetta {
namespace {

// Opaque colors differing only in the low byte, so a wrong pick shows which source column was
// taken.
constexpr Color32 A = 0xFF0000AA, B = 0xFF0000BB, C = 0xFF0000CC, D = 0xFF0000DD;
constexpr Color32 K = 0xFF000000, W = 0xFFFFFFFF;

// Nearest picks the source pixel under each destination pixel's centre:
// floor((2i + 1) * srcLen / (2 * dstLen)).
TEST(StretchTest, NearestEnlargesAndReduces) {
  const Bitmap32 two = testing::MakeBitmap(2, 1, {A, B});
  Bitmap32 wide(4, 1);
  two.StretchOnto(wide, {0, 0, 4, 1});
  // Wide: (1, 3, 5, 7) * 2 / 8 floor to 0, 0, 1, 1.
  EXPECT_TRUE(testing::SamePixels(wide, testing::MakeBitmap(4, 1, {A, A, B, B})));

  const Bitmap32 four = testing::MakeBitmap(4, 1, {A, B, C, D});
  Bitmap32 narrow(2, 1);
  four.StretchOnto(narrow, {0, 0, 2, 1});
  // Narrow: 1 * 4 / 4 = 1 and 3 * 4 / 4 = 3 pick B and D.
  EXPECT_TRUE(testing::SamePixels(narrow, testing::MakeBitmap(2, 1, {B, D})));
}

TEST(StretchTest, SourceRectangleAndClipping) {
  const Bitmap32 four = testing::MakeBitmap(4, 1, {A, B, C, D});
  Bitmap32 dst(3, 1);
  // source columns 2..3 doubled into -1..3: the first destination column falls outside
  four.StretchOnto(dst, {-1, 0, 3, 1}, Rect{2, 0, 4, 1});
  // Destination x = -1 + i takes source column 2 + floor((2i + 1) * 2 / 8), so -1 and 0 get C and
  // 1 and 2 get D, and column -1 is dropped.
  EXPECT_TRUE(testing::SamePixels(dst, testing::MakeBitmap(3, 1, {C, D, D})));
}

// Centres at -0.25, 0.25, 0.75, 1.25 of the source; the weight of the right
// pixel in 1/256 is 64 and 192, so 255 * 64 / 256 -> 64 and 255 * 192 / 256 -> 191.
TEST(StretchTest, LinearWeighsNeighboursAndClampsEdges) {
  Bitmap32 two = testing::MakeBitmap(2, 1, {K, W});
  two.stretch_filter = StretchFilter::sfLinear;
  Bitmap32 wide(4, 1);
  two.StretchOnto(wide, {0, 0, 4, 1});
  EXPECT_TRUE(testing::SamePixels(wide, testing::MakeBitmap(4, 1, {K, 0xFF404040, 0xFFBFBFBF, W})));
}

TEST(StretchTest, BlendModeAppliesAfterSampling) {
  Bitmap32 src = testing::MakeBitmap(1, 1, {0x80FF0000});
  src.draw_mode = DrawMode::dmBlend;
  Bitmap32 dst = testing::MakeBitmap(2, 2, {0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF});
  src.StretchOnto(dst, {0, 0, 2, 2});
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(dst.Pixel(x, y), 0xC0800080u);
}

TEST(StretchTest, EmptyRectanglesDrawNothing) {
  const Bitmap32 one = testing::MakeBitmap(1, 1, {A});
  Bitmap32 dst(2, 2);
  // Zero width, then fully outside the 2 x 2 target.
  one.StretchOnto(dst, {1, 1, 1, 2});
  one.StretchOnto(dst, {5, 5, 9, 9});
  one.StretchOnto(dst, {0, 0, 2, 2}, Rect{0, 0, 0, 0});
  // A fresh 2 x 2 bitmap stands for one that nothing was drawn on.
  EXPECT_TRUE(testing::SamePixels(dst, Bitmap32(2, 2)));
}

}  // namespace
}  // namespace lumetta
