#include "core/composition/gradient_patterns.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/error.h"

namespace lumetta {
namespace {

// From black to white the ramp entry i is 0 + (i x 255) div 255 = i, so a
// pattern pixel's red is its ramp entry.
int Entry(const Bitmap32& p, int x, int y) { return static_cast<int>(RedOf(p.Pixel(x, y))); }

struct PatternCase {
  int style;
  int w, h;
  // Pixels and their ramp entries, worked from each style's formula.
  std::vector<std::array<int, 3>> pixels;
};

TEST(GradientPattern, EachStyleHasItsSizeAndFormula) {
  const PatternCase cases[] = {
      {0, 2, 2, {{0, 0, 0}, {1, 1, 0}, {1, 0, 255}, {0, 1, 255}}},
      // Centre four first; corners Round(sqrt(180^2 + 180^2) = 254.56) = 255;
      // (0, 181): u 180, t 0.
      {1, 362, 362, {{180, 180, 0}, {181, 181, 0}, {0, 0, 255}, {361, 361, 255}, {0, 181, 180}}},
      {2, 362, 181, {{180, 0, 0}, {181, 0, 0}, {0, 180, 255}, {181, 100, 100}}},
      {3, 362, 181, {{180, 180, 0}, {0, 0, 255}, {181, 80, 100}}},
      // (3, 4): u = 3, t = 180 - 4 = 176 -> sqrt(9 + 30976) = 176.03.
      {4, 181, 362, {{0, 180, 0}, {0, 181, 0}, {180, 0, 255}, {3, 4, 176}}},
      {5, 181, 362, {{180, 181, 0}, {0, 361, 255}}},
      // (30, 40): 50 exactly.
      {6, 181, 181, {{0, 0, 0}, {30, 40, 50}, {180, 180, 255}}},
      {7, 181, 181, {{180, 0, 0}, {150, 40, 50}}},
      {8, 181, 181, {{0, 180, 0}, {30, 140, 50}}},
      {9, 181, 181, {{180, 180, 0}, {0, 0, 255}}},
      {10, 256, 1, {{0, 0, 0}, {200, 0, 200}, {255, 0, 255}}},
      {11, 1, 256, {{0, 0, 0}, {0, 200, 200}}},
      {12, 1, 512, {{0, 0, 255}, {0, 255, 0}, {0, 256, 0}, {0, 511, 255}}},
      {13, 512, 1, {{0, 0, 255}, {255, 0, 0}, {256, 0, 0}, {511, 0, 255}}},
      {14, 128, 129, {{0, 0, 0}, {127, 128, 255}}},
      {15, 128, 129, {{127, 0, 0}, {0, 128, 255}, {0, 0, 127}}},
      {16, 256, 256, {{0, 0, 255}, {255, 0, 0}, {0, 255, 0}, {255, 255, 255}, {100, 100, 55}}},
      {17, 256, 256, {{0, 0, 0}, {255, 0, 255}, {10, 30, 20}}},
      {18, 129, 256, {{0, 0, 255}, {128, 127, 0}, {128, 128, 0}, {0, 255, 255}}},
      {19, 129, 256, {{0, 0, 127}, {0, 127, 0}, {128, 0, 255}, {0, 128, 0}, {128, 255, 255}}},
      {20, 256, 129, {{0, 0, 255}, {127, 128, 0}, {128, 128, 0}, {255, 0, 255}}},
      {21, 256, 129, {{0, 0, 127}, {127, 0, 0}, {0, 128, 255}, {128, 0, 0}, {255, 128, 255}}},
      // Diamond: first in the centre, second in the corners.
      {22,
       256,
       256,
       {{127, 127, 1},
        {128, 128, 1},
        {0, 0, 255},
        {255, 0, 255},
        {0, 255, 255},
        {255, 255, 255},
        {128, 127, 1},
        {127, 128, 1}}},
      // Butterfly: first at the middle of the left and right edges, second at
      // the middle of the top and bottom, about the middle of the ramp elsewhere.
      {23,
       256,
       256,
       {{0, 127, 1},
        {255, 128, 1},
        {127, 0, 255},
        {128, 255, 255},
        {0, 0, 128},
        {255, 0, 128},
        {127, 127, 128}}},
  };
  for (const PatternCase& c : cases) {
    const Bitmap32 p = GradientPattern(c.style, 0x000000, 0xFFFFFF);
    ASSERT_EQ(p.Width(), c.w) << c.style;
    ASSERT_EQ(p.Height(), c.h) << c.style;
    for (const auto& [x, y, v] : c.pixels)
      EXPECT_EQ(Entry(p, x, y), v) << c.style << " at " << x << "," << y;
  }
  EXPECT_EQ(GradientTypeNames().size(), 24u);
  EXPECT_EQ(GradientTypeNames()[23], "Butterfy");
}

TEST(GradientPattern, RampTruncatesTowardsZeroPerChannel) {
  // Entry 128 from 0 to 255 is 128; from 255 to 0 it is 255 + (128 x -255)
  // div 255 = 127. Style 10 puts entry x at column x.
  const Bitmap32 up = GradientPattern(10, 0x000000, 0xFFFFFF);
  const Bitmap32 down = GradientPattern(10, 0xFFFFFF, 0x000000);
  EXPECT_EQ(Entry(up, 128, 0), 128);
  EXPECT_EQ(Entry(down, 128, 0), 127);
  // Red 255 -> 0, green 0 -> 84, blue 128 -> 227 at entry 255: the second
  // color exactly, opaque.
  EXPECT_EQ(GradientPattern(10, 0x8000FF, 0xE35400).Pixel(255, 0), 0xFF0054E3u);
  EXPECT_THROW(GradientPattern(24, 0, 0), Error);
  EXPECT_THROW(GradientPattern(-1, 0, 0), Error);
}

TEST(PaintGradient, LinearHorizontalDefaultsRunFromFirstToSecondAcrossThePicture) {
  Bitmap32 picture(800, 600);
  picture.Clear(kOpaqueWhite);
  PaintGradient(picture, 10, 0x8000FF, 0xE35400);
  EXPECT_EQ(picture.Pixel(0, 300), 0xFFFF0080u);
  const Color32 right = picture.Pixel(799, 300);
  EXPECT_LE(RedOf(right), 2u);
  EXPECT_NEAR(GreenOf(right), 84, 2);
  EXPECT_NEAR(BlueOf(right), 227, 2);
  EXPECT_EQ(AlphaOf(right), 255u);
}

}  // namespace
}  // namespace lumetta
