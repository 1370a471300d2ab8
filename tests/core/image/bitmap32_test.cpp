/*
 * Tests for Bitmap32, a 32-bit picture with the alpha in the top byte, and for its colour and
 * whole-bitmap helpers. They cover defaults, resizing and size limits, clipped reads, writes and
 * rectangles, copies and large pictures, and the intensity, inversion and gray formulas with
 * worked values.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/error.h"
#include "core/image/bitmap_ops.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

TEST(Bitmap32Test, NewBitmapDefaults) {
  Bitmap32 b;
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(b.draw_mode, DrawMode::dmOpaque);
  EXPECT_EQ(b.master_alpha, 255);
  EXPECT_EQ(b.stretch_filter, StretchFilter::sfNearest);
  EXPECT_EQ(b.outer_color, 0u);
}

// SetSize keeps the pixels when the size is unchanged and zeros them when it changes. A zero side
// gives an empty bitmap.
TEST(Bitmap32Test, SetSizeClearsOnlyWhenTheSizeChanges) {
  Bitmap32 b(2, 2);
  EXPECT_EQ(b.Pixel(1, 1), 0u);
  b.Clear(0xFF123456);
  b.SetSize(2, 2);
  EXPECT_EQ(b.Pixel(1, 1), 0xFF123456u);
  b.SetSize(3, 2);
  EXPECT_EQ(b.Pixel(1, 1), 0u);
  b.SetSize(0, 5);
  EXPECT_TRUE(b.Empty());
}

// Negative sides, a side of 30001 and INT_MAX squared all throw, and each time the 2 x 2 black
// picture is kept.
TEST(Bitmap32Test, AbsurdSizesRaiseAnErrorAndKeepThePicture) {
  Bitmap32 b(2, 2);
  b.Clear();
  const int sizes[][2] = {{-1, 5}, {5, -1}, {30001, 1}, {1, 30001}, {INT_MAX, INT_MAX}};
  for (const auto& s : sizes) {
    EXPECT_THROW(b.SetSize(s[0], s[1]), Error) << s[0] << " x " << s[1];
    EXPECT_EQ(b.Width(), 2);
    EXPECT_EQ(b.Pixel(0, 0), kOpaqueBlack);
  }
}

TEST(Bitmap32Test, ClearDefaultsToOpaqueBlackAndResetAlphaKeepsColor) {
  Bitmap32 b(2, 1);
  b.Clear();
  EXPECT_EQ(b.Pixel(0, 0), 0xFF000000u);
  // ResetAlpha sets every alpha byte to 0xFF and keeps the colour, so 0x00102030 becomes
  // 0xFF102030.
  b.Clear(0x00102030);
  b.ResetAlpha();
  EXPECT_EQ(b.Pixel(1, 0), 0xFF102030u);
}

TEST(Bitmap32Test, OutsideReadsGiveOuterColorAndWritesAreIgnored) {
  Bitmap32 b(2, 2);
  b.outer_color = 0xDEADBEEF;
  // Neither write lands, so the last inside pixel is still zero.
  b.SetPixel(-1, 0, 0xFFFFFFFF);
  b.SetPixel(2, 1, 0xFFFFFFFF);
  EXPECT_EQ(b.Pixel(-1, 0), 0xDEADBEEFu);
  EXPECT_EQ(b.Pixel(0, 2), 0xDEADBEEFu);
  EXPECT_EQ(b.Pixel(1, 1), 0u);
}

TEST(Bitmap32Test, FillRectCoversHalfOpenRangeAndFrameRectIsClipped) {
  Bitmap32 b(4, 3);
  // FillRect covers from left and top up to, but not including, right and bottom, so (1, 0, 3, 2)
  // fills columns 1 and 2 of rows 0 and 1.
  b.FillRect(1, 0, 3, 2, 0xFF111111);
  b.FillRect(3, 2, 99, 99, 0xFF222222);  // reaches past the bitmap: the rest is skipped
  EXPECT_TRUE(testing::SamePixels(
      b, testing::MakeBitmap(
             4, 3,
             {0, 0xFF111111, 0xFF111111, 0, 0, 0xFF111111, 0xFF111111, 0, 0, 0, 0, 0xFF222222})));
  Bitmap32 f(4, 3);
  // The frame's edges are row 0, row 2 and column 2, with x running 0 to 2. Its left column, -1,
  // is outside and is dropped.
  f.FrameRect(-1, 0, 3, 3, 0xFF333333);  // left edge outside
  const Color32 o = 0xFF333333;
  EXPECT_TRUE(
      testing::SamePixels(f, testing::MakeBitmap(4, 3, {o, o, o, 0, 0, 0, o, 0, o, o, o, 0})));
}

TEST(Bitmap32Test, CopyCarriesPixelsAndProperties) {
  Bitmap32 a = testing::MakeBitmap(1, 1, {0x11223344});
  a.draw_mode = DrawMode::dmBlend;
  a.master_alpha = 77;
  a.stretch_filter = StretchFilter::sfLinear;
  a.outer_color = 5;
  // The copy has its own pixels, so writing a afterwards leaves b's pixel alone.
  Bitmap32 b = a;
  a.SetPixel(0, 0, 0);
  EXPECT_EQ(b.Pixel(0, 0), 0x11223344u);
  EXPECT_EQ(b.draw_mode, DrawMode::dmBlend);
  EXPECT_EQ(b.master_alpha, 77);
  EXPECT_EQ(b.stretch_filter, StretchFilter::sfLinear);
  EXPECT_EQ(b.outer_color, 5u);
}

// Pictures of several megabytes live in memory mapped apart from the heap.
TEST(Bitmap32Test, LargeBitmapsStartBlackAndCopyMoveAndResizeLikeSmallOnes) {
  // At 4 bytes a pixel this is 12 000 000 bytes.
  Bitmap32 large(2000, 1500);
  EXPECT_EQ(large.Pixel(1999, 1499), 0u);
  large.SetPixel(1999, 1499, 0xFF112233);
  Bitmap32 copy = large;
  EXPECT_EQ(copy.Pixel(1999, 1499), 0xFF112233u);
  Bitmap32 moved = std::move(copy);
  EXPECT_EQ(moved.Pixel(1999, 1499), 0xFF112233u);
  moved = Bitmap32(2, 2);
  EXPECT_EQ(moved.Pixel(1, 1), 0u);
  // Swapping the sides keeps the pixel count but changes the size, so the picture is cleared.
  large.SetSize(1500, 2000);
  EXPECT_EQ(large.Pixel(1499, 1999), 0u);
}

TEST(Bitmap32Test, ColorHelpers) {
  // Intensity weighs red, green and blue by 61, 174 and 21 out of 256, so white gives 255 * 256
  // shr 8 = 255.
  EXPECT_EQ(Intensity(0xFFFFFFFF), 255u);
  EXPECT_EQ(Intensity(MakeColor32(100, 50, 200)), 74u);  // 19000 shr 8
  // FromWinColor and ToWinColor swap red and blue. FromWinColor sets alpha to 0xFF and ToWinColor
  // clears it.
  EXPECT_EQ(FromWinColor(0x00332211), 0xFF112233u);
  EXPECT_EQ(ToWinColor(0xFF112233), 0x00332211u);
}

TEST(Bitmap32Test, WholeBitmapHelpers) {
  const Bitmap32 src = testing::MakeBitmap(2, 1, {0x80FFFFFF, 0x40643296});
  Bitmap32 dst = testing::MakeBitmap(2, 1, {0x00010203, 0xFF040506});
  // Each dst pixel keeps its colour and takes the matching src pixel's intensity as its alpha, so
  // white gives 0xFF.
  SetAlphaFromIntensity(dst, src);
  // intensity of (0x64, 0x32, 0x96) = (6100 + 8700 + 3150) shr 8 = 70
  EXPECT_TRUE(testing::SamePixels(dst, testing::MakeBitmap(2, 1, {0xFF010203, 0x46040506})));

  Bitmap32 out;
  InvertAll(out, src);
  // InvertAll takes every byte from 0xFF, alpha included, so 0x40643296 becomes 0xBF9BCD69.
  EXPECT_TRUE(testing::SamePixels(out, testing::MakeBitmap(2, 1, {0x7F000000, 0xBF9BCD69})));
  // InvertColor inverts only the colour bytes and keeps the source alpha (0x80 and 0x40).
  InvertColor(out, src);
  EXPECT_TRUE(testing::SamePixels(out, testing::MakeBitmap(2, 1, {0x80000000, 0x409BCD69})));
  // GrayFromAlpha puts each source alpha into red, green and blue with alpha 0xFF.
  // GrayFromIntensity does the same with the intensity, so 70 becomes 0x46.
  GrayFromAlpha(out, src);
  EXPECT_TRUE(testing::SamePixels(out, testing::MakeBitmap(2, 1, {0xFF808080, 0xFF404040})));
  GrayFromIntensity(out, src);
  EXPECT_TRUE(testing::SamePixels(out, testing::MakeBitmap(2, 1, {0xFFFFFFFF, 0xFF464646})));
}

}  // namespace
}  // namespace lumetta
