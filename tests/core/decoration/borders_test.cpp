#include "core/decoration/borders.h"

#include <gtest/gtest.h>

#include "core/io/io_fixtures.h"
#include "core/io/picture_files.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::MakeBitmap;
using testing::SamePixels;
using testing::Solid;
using testing::TempFolder;

constexpr Color32 kBack = 0xFF101010, kContour = 0xFF0054E3, kPhoto = 0xFF808080;
constexpr Color32 B = kBack, C = kContour, P = kPhoto;

void FillBack(Bitmap32& canvas) { canvas.Clear(kBack); }

TEST(SimpleBordered, BordersArePercentagesOfTheWidthOnAllSides) {
  // 10 % of 1000 both ways: 100 pixels round a 1000 x 500 picture.
  SimpleBorderSettings s;
  const Bitmap32 out = SimpleBordered(Solid(1000, 500, kPhoto), s, FillBack);
  EXPECT_EQ(out.Width(), 1200);
  EXPECT_EQ(out.Height(), 700);
  EXPECT_EQ(out.Pixel(99, 99), kBack);
  EXPECT_EQ(out.Pixel(100, 100), kPhoto);
  EXPECT_EQ(out.Pixel(1099, 599), kPhoto);
  EXPECT_EQ(out.Pixel(1100, 600), kBack);
}

// A 4 x 2 picture, width 50 % (bh = 2), height 25 % (bv = Round(1.0) = 1),
// thickness 50 %: the inner contour d = Round(50 x 2 / 100) = 1 deep, the
// outer band n = 1 wide; canvas 8 x 4.
TEST(SimpleBordered, InnerAndOuterContours) {
  SimpleBorderSettings s;
  s.width_percent = 50;
  s.height_percent = 25;
  s.thickness = 50;
  s.contour = 0xE35400;
  const Bitmap32 picture = Solid(4, 2, kPhoto);
  s.inner = true;
  // FillRect (1, 0)-(7, 4): one column of background left and right.
  EXPECT_TRUE(
      SamePixels(SimpleBordered(picture, s, FillBack), MakeBitmap(8, 4, {B, C, C, C, C, C, C, B,  //
                                                                         B, C, P, P, P, P, C, B,  //
                                                                         B, C, P, P, P, P, C, B,  //
                                                                         B, C, C, C, C, C, C, B})));
  s.inner = false;
  s.outer = true;
  EXPECT_TRUE(
      SamePixels(SimpleBordered(picture, s, FillBack), MakeBitmap(8, 4, {C, C, C, C, C, C, C, C,  //
                                                                         C, B, P, P, P, P, B, C,  //
                                                                         C, B, P, P, P, P, B, C,  //
                                                                         C, C, C, C, C, C, C, C})));
}

// Width 20 %, height 1 %, thickness 95 % on 150 x 40: bh 30, bv Round(1.5)
// = 2, d = Round(28.5) = 28; the contour's rows -26 .. 69 are clipped to
// the 44-row canvas.
TEST(SimpleBordered, AContourDeeperThanTheBorderIsClipped) {
  SimpleBorderSettings s;
  s.width_percent = 20;
  s.height_percent = 1;
  s.thickness = 95;
  s.inner = true;
  const Bitmap32 out = SimpleBordered(Solid(150, 40, kPhoto), s, FillBack);
  ASSERT_EQ(out.Width(), 210);
  ASSERT_EQ(out.Height(), 44);
  EXPECT_EQ(out.Pixel(1, 0), kBack);
  EXPECT_EQ(out.Pixel(2, 0), kContour);
  EXPECT_EQ(out.Pixel(207, 43), kContour);
  EXPECT_EQ(out.Pixel(208, 43), kBack);
  EXPECT_EQ(out.Pixel(30, 2), kPhoto);
}

// Border 2, contour 1 round a 2 x 1 layer whose second pixel is clear: it
// shows the contour color, and the result keeps the layer's draw mode.
TEST(LayerBordered, ColorBorderContourAndTheLayerOnTop) {
  Bitmap32 layer = MakeBitmap(2, 1, {kPhoto, 0x00000000});
  layer.draw_mode = DrawMode::dmBlend;
  LayerBorderSettings s;
  s.width = 2;
  s.contour_width = 1;
  s.border = 0x101010;
  s.contour = 0xE35400;
  const Bitmap32 out = LayerBordered(layer, s);
  EXPECT_EQ(out.draw_mode, DrawMode::dmBlend);
  EXPECT_TRUE(SamePixels(out, MakeBitmap(6, 5, {B, B, B, B, B, B,  //
                                                B, C, C, C, C, B,  //
                                                B, C, P, C, C, B,  //
                                                B, C, C, C, C, B,  //
                                                B, B, B, B, B, B})));
  // A contour as wide as the border or wider is held to one less.
  s.contour_width = 9;
  EXPECT_TRUE(SamePixels(LayerBordered(layer, s), out));
}

TEST(LayerBordered, PatternTilesTheBorderAndAMissingOneLeavesItClear) {
  TempFolder folder;
  constexpr Color32 kA = 0xFF0000AA, kD = 0xFF0000DD;
  SaveBmp32(MakeBitmap(2, 1, {kA, kD}), folder.File("pat1.bmp"));
  LayerBorderSettings s;
  s.width = 1;
  s.contour_width = 0;
  s.ornament = true;
  s.pattern_file = folder.File("pat1.bmp");
  const Bitmap32 photo = Solid(1, 1, kPhoto);
  EXPECT_TRUE(SamePixels(LayerBordered(photo, s), MakeBitmap(3, 3,
                                                             {kA, kD, kA,  //
                                                              kA, P, kA,   //
                                                              kA, kD, kA})));
  s.pattern_file = folder.File("pat2.bmp");
  EXPECT_TRUE(SamePixels(LayerBordered(photo, s), MakeBitmap(3, 3,
                                                             {0, 0, 0,  //
                                                              0, P, 0,  //
                                                              0, 0, 0})));
}

}  // namespace
}  // namespace lumetta
