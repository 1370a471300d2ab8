/*
 * Tests the composition fills: vertical and horizontal gradients on 24-bit pictures, with steps
 * that round halves to even, and tiling a bitmap or a bitmap file over a destination from its
 * top-left corner.
 */
#include "core/composition/fills.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/io/io_fixtures.h"
#include "core/io/picture_files.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::MakeBitmap;
using testing::SamePixels;
using testing::TempFolder;

// The red byte of column 0, row by row.
std::vector<int> RedColumn(const Picture24& p) {
  std::vector<int> reds;
  // Byte 2 of each pixel is red, because a Picture24 row stores blue, green and red, as the
  // low-bytes test below shows.
  for (int y = 0; y < p.Height(); ++y) reds.push_back(p.Row(y)[2]);
  return reds;
}

TEST(GradientDown, WhiteToBlackRowsRoundHalvesToEven) {
  // 255 - Round(255 y / 4): 63.75 -> 64, 127.5 -> 128 (even), 191.25 -> 191.
  Picture24 p(1, 4);
  // The first color is the top row, and the last row stops a step short of the second color, at 64
  // rather than 0.
  GradientDown(0xFFFFFF, 0x000000, p);
  EXPECT_EQ(RedColumn(p), (std::vector<int>{255, 191, 127, 64}));
}

TEST(GradientDown, EachChannelFromItsOwnByteAndRowsUniform) {
  // Blue 255 -> red 255 over two rows: row 1 is halfway. Blue: 255 - Round(127.5)
  // = 127; red: 0 - Round(-127.5) = 128; green stays 0.
  Picture24 p(3, 2);
  GradientDown(0xFF0000, 0x0000FF, p);
  for (int x = 0; x < 3; ++x) {
    EXPECT_EQ(p.Row(0)[3 * x], 255);
    EXPECT_EQ(p.Row(0)[3 * x + 2], 0);
    EXPECT_EQ(p.Row(1)[3 * x], 127);
    EXPECT_EQ(p.Row(1)[3 * x + 1], 0);
    EXPECT_EQ(p.Row(1)[3 * x + 2], 128);
  }
}

TEST(FillHorizontalGradient, BlackToWhiteColumns) {
  // 0 - Round(x / 4 x -255): -63.75 -> -64, -127.5 -> -128, -191.25 -> -191.
  Picture24 p(4, 3);
  // The first color is the left column, and negative halves round the same way, with -127.5 giving
  // -128.
  FillHorizontalGradient(0x000000, 0xFFFFFF, p);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) {
      const int expected[] = {0, 64, 128, 191};
      for (int c = 0; c < 3; ++c) EXPECT_EQ(p.Row(y)[3 * x + c], expected[x]) << x << "," << y;
    }
}

TEST(Gradients, OnlyTheLowThreeBytesOfAColorCount) {
  // The shared color dialog may hold white as all bits set.
  Picture24 down(1, 1), across(1, 1);
  GradientDown(0xFFFFFFFFu, 0, down);
  // The top byte of 0xFF102030 is dropped, so 0x10 lands in byte 0 (blue) and 0x30 in byte 2
  // (red).
  FillHorizontalGradient(0xFF102030u, 0, across);
  EXPECT_EQ(down.Row(0)[0], 255);
  EXPECT_EQ(across.Row(0)[0], 0x10);
  EXPECT_EQ(across.Row(0)[2], 0x30);
}

constexpr Color32 kA = 0xFF0000AA, kB = 0xFF0000BB, kC = 0xFF0000CC, kD = 0xFF0000DD;

TEST(TileBitmapOver, CoversFromTheTopLeftAndClipsTheLastCopies) {
  const Bitmap32 tile = MakeBitmap(2, 2, {kA, kB, kC, kD});
  Bitmap32 dst(5, 3);
  // The 2 x 2 tile repeats from (0, 0); the fifth column and the third row take only its first
  // column and first row.
  TileBitmapOver(tile, dst);
  EXPECT_TRUE(SamePixels(dst, MakeBitmap(5, 3,
                                         {kA, kB, kA, kB, kA,  //
                                          kC, kD, kC, kD, kC,  //
                                          kA, kB, kA, kB, kA})));
}

TEST(TileBitmapOver, DrawsByTheTilesDrawModeAndIgnoresAnEmptyTile) {
  Bitmap32 tile = MakeBitmap(2, 1, {kA, 0x00123456});
  tile.draw_mode = DrawMode::dmBlend;
  Bitmap32 dst(3, 1);
  dst.Clear(kD);
  // In blend mode the tile's fully transparent pixel leaves the destination's kD showing.
  TileBitmapOver(tile, dst);
  EXPECT_TRUE(SamePixels(dst, MakeBitmap(3, 1, {kA, kD, kA})));
  // An empty tile draws nothing.
  TileBitmapOver(Bitmap32(), dst);
  EXPECT_TRUE(SamePixels(dst, MakeBitmap(3, 1, {kA, kD, kA})));
}

TEST(TileFileOver, MissingFileLeavesTheDestination) {
  TempFolder folder;
  Bitmap32 dst(2, 2);
  dst.Clear(kD);
  // A missing file returns false and leaves the destination as it was.
  EXPECT_FALSE(TileFileOver(folder.File("none.bmp"), dst));
  EXPECT_TRUE(SamePixels(dst, MakeBitmap(2, 2, {kD, kD, kD, kD})));
}

TEST(TileFileOver, ATileLargerThanTheDestinationGivesOneClippedCopy) {
  TempFolder folder;
  SaveBmp32(MakeBitmap(3, 2, {kA, kB, kC, kD, kA, kB}), folder.File("t.bmp"));
  Bitmap32 dst(2, 1);
  EXPECT_TRUE(TileFileOver(folder.File("t.bmp"), dst));
  // Only the tile's top-left 2 x 1 part lands.
  EXPECT_TRUE(SamePixels(dst, MakeBitmap(2, 1, {kA, kB})));
}

}  // namespace
}  // namespace lumetta
