// Masks, the transparent color, the drop shadow and the glow.
#include <gtest/gtest.h>

#include "core/decoration/masks.h"
#include "core/decoration/shadow_glow.h"
#include "core/error.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::MakeBitmap;
using testing::SamePixels;

TEST(MakeColorTransparent, OnlyAnExactMatchOfAll32BitsGoes) {
  Bitmap32 b = MakeBitmap(3, 1, {0xFF102030u, 0x80102030u, 0x40102031u});
  MakeColorTransparent(b, 0xFF102030u);
  EXPECT_TRUE(SamePixels(b, MakeBitmap(3, 1, {0x00102030u, 0xFF102030u, 0xFF102031u})));
}

// The mask's intensity (61 r + 174 g + 21 b >> 8) replaces the old alpha;
// a 2 x 1 mask stretched nearest over 4 x 1 covers two pixels per mask pixel.
TEST(SetAlphaFromMask, StretchedIntensityReplacesAlpha) {
  Bitmap32 layer = MakeBitmap(4, 1, {0x10AA0000u, 0x10AA0000u, 0x10AA0000u, 0x10AA0000u});
  const Bitmap32 mask = MakeBitmap(2, 1, {0x00646464u, 0x00FFFFFFu});
  SetAlphaFromMask(layer, mask, StretchFilter::sfNearest);
  EXPECT_TRUE(
      SamePixels(layer, MakeBitmap(4, 1, {0x64AA0000u, 0x64AA0000u, 0xFFAA0000u, 0xFFAA0000u})));

  const Bitmap32 before = layer;
  EXPECT_THROW(SetAlphaFromMask(layer, Bitmap32(), StretchFilter::sfNearest), Error);
  EXPECT_TRUE(SamePixels(layer, before));
}

Bitmap32 Opaque(int w, int h, Color32 c) {
  Bitmap32 b(w, h);
  b.Clear(c);
  b.draw_mode = DrawMode::dmBlend;
  return b;
}

// Size 15 on 300 x 200: x = 0.1, the bitmap grows by s = 30 to 330 x 230 and
// the shape's shadow lies at (15, 15); the layer keeps its top-left place.
TEST(AddDropShadow, GrowsAndShadowsBelowRight) {
  Bitmap32 b = Opaque(300, 200, 0xFF3366CCu);
  AddDropShadow(b, 15, 0);
  ASSERT_EQ(b.Width(), 330);
  ASSERT_EQ(b.Height(), 230);
  EXPECT_EQ(b.Pixel(10, 10), 0xFF3366CCu);
  // Deep in the shadow, past the layer: black, nearly opaque (the in-place
  // blur carries its flooring in from the shape's far edges).
  EXPECT_EQ(b.Pixel(310, 210) & 0x00FFFFFFu, 0u);
  EXPECT_GE(AlphaOf(b.Pixel(310, 210)), 0xC0u);
  EXPECT_EQ(AlphaOf(b.Pixel(329, 5)), 0u);  // above the shadow

  Bitmap32 c = Opaque(600, 400, 0xFF3366CCu);
  AddDropShadow(c, 8, 15);  // s = Round(32) = 32
  EXPECT_EQ(c.Width(), 632);
  EXPECT_EQ(c.Height(), 432);
}

// Size 1 on 75 px: s = Round(0.5) = 0; the bitmap keeps its size and an
// opaque layer its pixels.
TEST(AddDropShadow, NoGrowthKeepsTheColors) {
  Bitmap32 b = Opaque(75, 40, 0xFF3366CCu);
  AddDropShadow(b, 1, 0);
  EXPECT_TRUE(SamePixels(b, Opaque(75, 40, 0xFF3366CCu)));
}

// 15 on 400 x 300: e = 120, the canvas is 520 x 420 with the layer at (60, 60).
TEST(AddGlow, LayerOnTheGlowColorTakingTheMaskAsAlpha) {
  Bitmap32 b = Opaque(400, 300, 0xFF3366CCu);
  // Black top-left quarter, white elsewhere.
  const Bitmap32 mask = MakeBitmap(2, 2, {0xFF000000u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu});
  AddGlow(b, 0x00FFEE00u, 15, mask);
  ASSERT_EQ(b.Width(), 520);
  ASSERT_EQ(b.Height(), 420);
  EXPECT_EQ(b.Pixel(0, 0), 0x00FFEE00u);
  EXPECT_EQ(b.Pixel(519, 0), 0xFFFFEE00u);
  EXPECT_EQ(b.Pixel(59, 300), 0xFFFFEE00u);
  EXPECT_EQ(b.Pixel(60, 300), 0xFF3366CCu);
  EXPECT_EQ(b.Pixel(459, 359), 0xFF3366CCu);
  EXPECT_EQ(b.Pixel(460, 360), 0xFFFFEE00u);
  EXPECT_EQ(b.draw_mode, DrawMode::dmBlend);

  Bitmap32 c = Opaque(4, 4, 0xFF3366CCu);
  EXPECT_THROW(AddGlow(c, 0, 15, Bitmap32()), Error);
  EXPECT_EQ(c.Width(), 4);
}

}  // namespace
}  // namespace lumetta
