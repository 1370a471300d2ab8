// Outlines, the button effect, the relief contour and the outer framing,
// with every expected pixel worked from the blend rule by hand.
#include "core/decoration/relief.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::MakeBitmap;
using testing::SamePixels;

constexpr Color32 kGray = 0xFF808080u;

Bitmap32 Gray(int w, int h) {
  Bitmap32 b(w, h);
  b.Clear(kGray);
  return b;
}

// Contrast 50 on gray: light is white at alpha 256 -> 255 (replaces), dark is
// black at alpha 127: 128 * 129 + 128 >> 8 = 65, alpha 255 * 129 + 127 * 127
// + 128 >> 8 = 192.
TEST(RaiseRect, RaisedAndSunkenOutlines) {
  Bitmap32 b = Gray(4, 3);
  RaiseRect(b, 0, 0, 4, 3, 50);
  const Color32 w = 0xFFFFFFFFu, d = 0xC0414141u;
  EXPECT_TRUE(SamePixels(b, MakeBitmap(4, 3, {w, w, w, w, w, kGray, kGray, d, d, d, d, d})));

  Bitmap32 s = Gray(4, 3);
  RaiseRect(s, 0, 0, 4, 3, -50);
  EXPECT_TRUE(SamePixels(s, MakeBitmap(4, 3, {d, d, d, d, d, kGray, kGray, w, w, w, w, w})));
}

TEST(RaiseRect, ClipsAndIgnoresNothingToDraw) {
  // Top row and left column fall outside; the bottom row y = 1 and the right
  // column x = 2 (row 0 only) stay, both dark.
  Bitmap32 b = Gray(4, 3);
  RaiseRect(b, -1, -1, 3, 2, 50);
  const Color32 d = 0xC0414141u, g = kGray;
  EXPECT_TRUE(SamePixels(b, MakeBitmap(4, 3, {g, g, d, g, d, d, d, g, g, g, g, g})));

  const Bitmap32 untouched = Gray(4, 3);
  for (const auto& r : std::vector<std::array<int, 5>>{{0, 0, 4, 3, 0},
                                                       {2, 0, 2, 3, 50},
                                                       {0, 2, 4, 1, 50},
                                                       {4, 0, 9, 3, 50},
                                                       {0, 3, 4, 9, 50},
                                                       {-5, 0, 0, 3, 50},
                                                       {0, -5, 4, 0, 50}}) {
    Bitmap32 c = Gray(4, 3);
    RaiseRect(c, r[0], r[1], r[2], r[3], r[4]);
    EXPECT_TRUE(SamePixels(c, untouched)) << r[0] << "," << r[1] << "," << r[2] << "," << r[3];
  }
}

// 1000 x 800, width 2 %, depth 50: n = 20, q = 2.4. The outermost outline has
// contrast 48 (light alpha 245, dark 122), the innermost Round(2.4) = 2 (light
// alpha 10); inside the band the picture is untouched. Alpha blends too:
// 245 * 245 + 255 * 11 + 128 >> 8 = 245, 122 * 122 + 255 * 134 + 128 >> 8 = 192.
TEST(ButtonEffect, WorkedExample) {
  Bitmap32 b = Gray(1000, 800);
  ApplyButtonEffect(b, 2, 50, false);
  EXPECT_EQ(b.Pixel(0, 400), 0xF5FAFAFAu);    // 255*245 + 128*11 + 128 >> 8 = 250
  EXPECT_EQ(b.Pixel(999, 400), 0xC0434343u);  // 128*134 + 128 >> 8 = 67
  EXPECT_EQ(b.Pixel(19, 400), 0xF5858585u);   // 255*10 + 128*246 + 128 >> 8 = 133
  EXPECT_EQ(b.Pixel(20, 400), kGray);

  // With the inner contour the contrast runs 48 ... 0 ... -43: the innermost
  // outline is sunken, black at alpha 109 on its left: 128*147 + 128 >> 8 = 74,
  // alpha 109 * 109 + 255 * 147 + 128 >> 8 = 193.
  Bitmap32 c = Gray(1000, 800);
  ApplyButtonEffect(c, 2, 50, true);
  EXPECT_EQ(c.Pixel(0, 400), 0xF5FAFAFAu);
  EXPECT_EQ(c.Pixel(10, 400), kGray);  // a = 10: contrast 0
  EXPECT_EQ(c.Pixel(19, 400), 0xC14A4A4Au);
}

// 50 px wide at 9 %: n = Round(4.5) = 4 outlines, halves to even.
TEST(ButtonEffect, BandWidthRoundsHalvesToEven) {
  Bitmap32 b = Gray(50, 40);
  ApplyButtonEffect(b, 9, 50, false);
  EXPECT_NE(b.Pixel(3, 20), kGray);
  EXPECT_EQ(b.Pixel(4, 20), kGray);
  Bitmap32 empty;
  ApplyButtonEffect(empty, 9, 50, false);
  EXPECT_TRUE(empty.Empty());
}

// Band 30 (3 % of 1000): contrasts 30, 28, ..., -28; the innermost outline
// (b = 29) is black at alpha 71 on its left: 128*185 + 128 >> 8 = 93, alpha
// 71 * 71 + 255 * 185 + 128 >> 8 = 204.
TEST(ReliefContour, RidgeRaisedOutsideSunkenInside) {
  Bitmap32 b = Gray(1000, 1000);
  DrawReliefContour(b, 30);
  EXPECT_EQ(b.Pixel(29, 500), 0xCC5D5D5Du);
  EXPECT_EQ(b.Pixel(30, 500), kGray);
  EXPECT_EQ(b.Pixel(15, 500), kGray);  // b = 15: contrast 0
}

TEST(OuterBorder, MarginFromTheBorderWidthAndDrawnOnTheColor) {
  EXPECT_EQ(OuterBorderMargin(1000, 10, 0), 100);
  EXPECT_EQ(OuterBorderMargin(1000, 10, 50), 150);
  EXPECT_EQ(OuterBorderMargin(1, 50, 0), 0);  // Round(0.5) = 0

  Bitmap32 b = MakeBitmap(2, 1, {0xFF112233u, 0xFF445566u});
  AddOuterBorder(b, 1, 0x000000FFu);
  const Color32 c = 0xFF0000FFu;
  EXPECT_TRUE(
      SamePixels(b, MakeBitmap(4, 3, {c, c, c, c, c, 0xFF112233u, 0xFF445566u, c, c, c, c, c})));
}

}  // namespace
}  // namespace lumetta
