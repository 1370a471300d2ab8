#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/decoration/artistic_frame.h"
#include "core/decoration/original_frame.h"
#include "core/error.h"
#include "core/io/io_fixtures.h"
#include "core/io/picture_files.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::MakeBitmap;
using testing::SamePixels;
using testing::Solid;
using testing::TempFolder;

constexpr Color32 kKey = 0xFFFF00FF, kWood = 0xFF804020, kPhoto = 0xFF808080;

std::string ErrorOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const Error& e) {
    return e.what();
  }
  return "no error";
}

TEST(FrameNeedsTurn, OnlyWhenOrientationsDifferASquareCountingAsBoth) {
  struct Case {
    int fw, fh, pw, ph;
    bool turn;
  } cases[] = {{1200, 900, 600, 800, true}, {1200, 900, 800, 600, false},
               {900, 1200, 800, 600, true}, {900, 1200, 600, 800, false},
               {500, 500, 800, 600, true},  {500, 500, 600, 800, true},
               {1200, 900, 700, 700, true}};
  for (const Case& c : cases)
    EXPECT_EQ(FrameNeedsTurn(c.fw, c.fh, c.pw, c.ph), c.turn) << c.fw << "x" << c.fh;
}

TEST(AddBorder, AWhiteMarginOfAShareOfTheWidth) {
  // Round(10 x 10 / 100) = 1 on every side.
  Bitmap32 picture = Solid(10, 6, kPhoto);
  AddBorder(picture, 10);
  ASSERT_EQ(picture.Width(), 12);
  ASSERT_EQ(picture.Height(), 8);
  EXPECT_EQ(picture.Pixel(0, 0), kOpaqueWhite);
  EXPECT_EQ(picture.Pixel(1, 1), kPhoto);
  EXPECT_EQ(picture.Pixel(11, 7), kOpaqueWhite);
}

TEST(ApplyFrameMask, WhiteInTheMaskIsTransparentFrameBlackOpaque) {
  Bitmap32 layer = Solid(4, 2, kWood);
  // Stretched 2 x 1 -> 4 x 2, nearest.
  Bitmap32 mask = MakeBitmap(2, 1, {kOpaqueWhite, 0xFF808080});
  ApplyFrameMask(layer, mask);
  EXPECT_EQ(layer.draw_mode, DrawMode::dmBlend);
  EXPECT_EQ(layer.Pixel(0, 0), kWood & 0x00FFFFFF);
  EXPECT_EQ(AlphaOf(layer.Pixel(3, 1)), 127u);
}

// A frame folder: Keyed.png without a description, Masked.png with one.
struct FrameFiles : ::testing::Test {
  FrameFiles() {
    std::filesystem::create_directories(dir.File("Mask"));
    // A 6 x 4 frame, wood round a key-colored 4 x 2 window.
    Bitmap32 keyed = Solid(6, 4, kWood);
    keyed.FillRect(1, 1, 5, 3, kKey);
    SavePng(keyed, dir.File("Keyed.png"));
    SavePng(Solid(6, 4, kWood), dir.File("Masked.png"));
    SavePng(Solid(2, 1, kOpaqueWhite), dir.File("Mask/hole.png"));
    Ini("Masked.INI", "[Frame]\r\nMaskFileName=hole.png\r\n[Inviso]\r\nx0=3\r\ny0=2\r\n");
  }
  void Ini(const std::string& name, const std::string& text) {
    std::ofstream(dir.File(name), std::ios::binary) << text;
  }
  TempFolder dir;
};

TEST_F(FrameFiles, ReadsTheDescriptionAndItsMask) {
  const OriginalFrameFiles keyed = LoadOriginalFrame(dir.File("Keyed.png"));
  EXPECT_FALSE(keyed.has_mask);
  const OriginalFrameFiles masked = LoadOriginalFrame(dir.File("Masked.png"));
  ASSERT_TRUE(masked.has_mask);
  EXPECT_EQ(masked.x0, 3);
  EXPECT_EQ(masked.y0, 2);
  EXPECT_EQ(masked.mask.Width(), 2);
  // An empty mask name is no mask; a lower-case extension is found too.
  Ini("Keyed.ini", "[Frame]\nMaskFileName=\n");
  EXPECT_FALSE(LoadOriginalFrame(dir.File("Keyed.png")).has_mask);
}

TEST_F(FrameFiles, BadDescriptionsAreClearErrors) {
  const auto error = [&](const std::string& ini) {
    Ini("Masked.INI", ini);
    return ErrorOf([&] { LoadOriginalFrame(dir.File("Masked.png")); });
  };
  EXPECT_NE(error("[Frame]\nMaskFileName=hole.png\n[Inviso]\nx0=12px\n").find("x0 as \"12px\""),
            std::string::npos);
  EXPECT_NE(error("[Frame]\nMaskFileName=../Keyed.png\n").find("not a plain file name"),
            std::string::npos);
  EXPECT_NE(error("[Frame]\nMaskFileName=gone.png\n").find("gone.png"), std::string::npos);
  EXPECT_NE(ErrorOf([&] { LoadOriginalFrame(dir.File("Missing.png")); }).find("Missing.png"),
            std::string::npos);
}

// The landscape 6 x 4 keyed frame over a portrait 4 x 6 picture is turned
// clockwise; its window color, the centre pixel's, becomes transparent; the
// layer covers the whole picture and is selected.
TEST_F(FrameFiles, AKeyedFrameTurnsToThePictureAndOpensItsWindow) {
  Document doc;
  doc.ReplaceMainPicture(Solid(4, 6, kPhoto));
  AddOriginalFrame(doc, LoadOriginalFrame(dir.File("Keyed.png")), 0);
  BitmapLayer* layer = doc.SelectedBitmapLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->location, (FloatRect{0, 0, 4, 6}));
  EXPECT_EQ(layer->bitmap.stretch_filter, StretchFilter::sfLinear);
  ASSERT_EQ(layer->bitmap.Width(), 4);
  ASSERT_EQ(layer->bitmap.Height(), 6);
  const Color32 clear = kKey & 0x00FFFFFF;
  EXPECT_TRUE(SamePixels(layer->bitmap, MakeBitmap(4, 6, {kWood, kWood, kWood, kWood,  //
                                                          kWood, clear, clear, kWood,  //
                                                          kWood, clear, clear, kWood,  //
                                                          kWood, clear, clear, kWood,  //
                                                          kWood, clear, clear, kWood,  //
                                                          kWood, kWood, kWood, kWood})));
}

// The 2 x 1 white mask at (3, 2) of the unturned 6 x 4 frame, turned with it
// onto a portrait picture: frame pixel (x, y) goes to (3 - y, x), so the
// hole lands at (1, 3) and (1, 4). The margin of 25 % comes first: Round(1)
// = 1 round a 4 x 6 picture, and the frame covers all of 6 x 8.
TEST_F(FrameFiles, AMaskedFrameGetsItsMaskPlacedAndTurnedAfterTheMargin) {
  Document doc;
  doc.ReplaceMainPicture(Solid(4, 6, kPhoto));
  AddOriginalFrame(doc, LoadOriginalFrame(dir.File("Masked.png")), 25);
  ASSERT_EQ(doc.MainPicture().Width(), 6);
  ASSERT_EQ(doc.MainPicture().Height(), 8);
  BitmapLayer* layer = doc.SelectedBitmapLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->location, (FloatRect{0, 0, 6, 8}));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 4; ++x) {
      const bool hole = x == 1 && (y == 3 || y == 4);
      EXPECT_EQ(AlphaOf(layer->bitmap.Pixel(x, y)), hole ? 0u : 255u) << x << "," << y;
    }
}

TEST(FramingSizes, WorkedExamples) {
  // 10 % on 1000 x 500 without proportions: a = 100 all round, 1200 x 700,
  // C = Round(96 / 100 x 1200) x Round(96 / 100 x 700) = 1152 x 672.
  FramingSizes s = FramingSizesFor(1000, 500, 96, 96, 10, false);
  EXPECT_EQ(s.a, 100);
  EXPECT_EQ(s.rw, 1200);
  EXPECT_EQ(s.rh, 700);
  EXPECT_EQ(s.cw, 1152);
  EXPECT_EQ(s.ch, 672);
  // Keeping proportions: b = Round(100 / 2) = 50, two pixels narrower.
  s = FramingSizesFor(1000, 500, 96, 96, 10, true);
  EXPECT_EQ(s.a, 100);
  EXPECT_EQ(s.b, 50);
  EXPECT_EQ(s.rw, 1198);
  EXPECT_EQ(s.rh, 600);
  // Portrait: a = Round(50 / 1.3) = 38, b = Round(38 / 0.5) = 76, and C at
  // b's scale: Round(96 / 76 x 576) = 728, Round(96 / 76 x 1152) = 1455.
  s = FramingSizesFor(500, 1000, 96, 96, 10, true);
  EXPECT_EQ(s.a, 38);
  EXPECT_EQ(s.b, 76);
  EXPECT_EQ(s.rw, 576);
  EXPECT_EQ(s.rh, 1152);
  EXPECT_EQ(s.cw, 728);
  EXPECT_EQ(s.ch, 1455);
}

TEST(FramingSizes, TooSmallPicturesAndOddTilesAreErrors) {
  // Round(0.01 x 40) = 0.
  EXPECT_NE(ErrorOf([] { FramingSizesFor(40, 30, 8, 8, 1, false); }).find("too small"),
            std::string::npos);
  // Keeping proportions on a long thin picture: a = 2, b = Round(2 / 20) = 0.
  EXPECT_NE(ErrorOf([] { FramingSizesFor(200, 10, 8, 8, 1, true); }).find("too small"),
            std::string::npos);
  EXPECT_NE(ErrorOf([] { FramingSizesFor(100, 100, 8, 6, 10, false); }).find("square"),
            std::string::npos);
}

// A 3 x 3 tile whose rows are the outer (O), middle (M) and inner (I)
// colors: in a mitred frame every pixel at distance k from the nearest edge
// shows row k, along the edges and in both halves of every corner, which
// the tile's turns and flip only give when each has the right sense.
TEST(MitredFrame, EveryEdgeAndCornerHasTheOuterRowOutside) {
  constexpr Color32 O = 0xFF0000AA, M = 0xFF00AA00, I = 0xFFAA0000;
  const Bitmap32 tile = MakeBitmap(3, 3, {O, O, O, M, M, M, I, I, I});
  const Color32 rows[] = {O, M, I};
  const Bitmap32 frame = MitredFrame(tile, 10, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) {
      const int depth = std::min(std::min(x, y), std::min(9 - x, 7 - y));
      EXPECT_EQ(frame.Pixel(x, y), depth < 3 ? rows[depth] : 0u) << x << "," << y;
    }
  // Narrower than two tiles: the corners overlap, clipped, and the edges
  // have no length.
  const Bitmap32 tiny = MitredFrame(tile, 4, 2);
  EXPECT_EQ(tiny.Width(), 4);
  EXPECT_EQ(tiny.Pixel(0, 0), O);
}

// 10 % of 20 x 10 with a 2 x 2 tile: a = 2, the photo at (2, 2) of 24 x 14
// without proportions; with them b = 1 and the photo at (a - 1, b) = (1, 1)
// of 22 x 12, the frame blended over it.
TEST(FramedPicture, PhotoPlacedInsideTheFrame) {
  const Bitmap32 tile = Solid(2, 2, kWood);
  const Bitmap32 photo = Solid(20, 10, kPhoto);
  const Bitmap32 plain = FramedPicture(photo, tile, 10, false);
  ASSERT_EQ(plain.Width(), 24);
  ASSERT_EQ(plain.Height(), 14);
  EXPECT_EQ(plain.Pixel(0, 0), kWood);
  EXPECT_EQ(plain.Pixel(1, 1), kWood);
  EXPECT_EQ(plain.Pixel(2, 2), kPhoto);
  EXPECT_EQ(plain.Pixel(21, 11), kPhoto);
  EXPECT_EQ(plain.Pixel(22, 12), kWood);
  const Bitmap32 kept = FramedPicture(photo, tile, 10, true);
  ASSERT_EQ(kept.Width(), 22);
  ASSERT_EQ(kept.Height(), 12);
  EXPECT_EQ(kept.Pixel(0, 0), kWood);
  EXPECT_EQ(kept.Pixel(11, 6), kPhoto);
}

}  // namespace
}  // namespace lumetta
