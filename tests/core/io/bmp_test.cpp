#include <gtest/gtest.h>

#include "core/io/file_bytes.h"
#include "core/io/picture_decoders.h"
#include "core/io/picture_files.h"
#include "io_fixtures.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::ByteWriter;
using testing::DecodeError;
using testing::MakeBitmap;
using testing::SamePixels;

// A BMP file of a BITMAPINFOHEADER with the given fields, palette and pixel bytes.
std::vector<std::uint8_t> Bmp(int w, int h, int bits, std::uint32_t compression,
                              const std::vector<std::uint32_t>& palette,
                              const std::vector<std::uint8_t>& pixels, int colors_used = -1) {
  ByteWriter b;
  if (colors_used < 0) colors_used = bits <= 8 ? static_cast<int>(palette.size()) : 0;
  const std::uint32_t offset = 14 + 40 + 4 * static_cast<std::uint32_t>(palette.size());
  b.Text("BM").U32(offset + pixels.size()).U32(0).U32(offset);
  b.U32(40).I32(w).I32(h).U16(1).U16(bits).U32(compression).U32(pixels.size());
  b.U32(0).U32(0).U32(colors_used).U32(0);
  for (std::uint32_t c : palette) b.U32(c);
  b.Raw(pixels);
  return b.Bytes();
}

TEST(BmpTest, ThirtyTwoBitRoundTripKeepsPartialAlphaBitForBit) {
  const Bitmap32 picture = MakeBitmap(3, 2,
                                      {0x00000000, 0x80FF0000, 0xFF00FF00,  //
                                       0x01020304, 0x7F7F7F7F, 0xFFFFFFFF});
  testing::TempFolder folder;
  SaveBmp32(picture, folder.File("a.bmp"));
  const std::vector<std::uint8_t> bytes = ReadFileBytes(folder.File("a.bmp"));
  ASSERT_EQ(bytes.size(), 54u + 24u);
  EXPECT_EQ(bytes[28], 32);        // bits per pixel
  EXPECT_EQ(bytes[54 + 3], 0x01);  // the bottom row comes first, alpha in the fourth byte
  EXPECT_TRUE(SamePixels(LoadFromFile(folder.File("a.bmp")), picture));
}

TEST(BmpTest, IndexedDepthsTopDownAndPadding) {
  const std::vector<std::uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  const Color32 black = 0xFF000000, red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF;
  // 1 bit, 3 x 2 bottom-up: the first stored row is the bottom one; rows pad to 4 bytes.
  EXPECT_TRUE(SamePixels(DecodeBmp(Bmp(3, 2, 1, 0, {0x000000, 0xFF0000},
                                       {0b10100000, 0, 0, 0,  //
                                        0b01000000, 0, 0, 0}),
                                   "t.bmp"),
                         MakeBitmap(3, 2, {black, red, black, red, black, red})));
  // 4 bits, top-down.
  EXPECT_TRUE(SamePixels(DecodeBmp(Bmp(3, -1, 4, 0, palette, {0x12, 0x30, 0, 0}), "t.bmp"),
                         MakeBitmap(3, 1, {red, green, blue})));
  // 8 bits with two palette entries in use.
  EXPECT_TRUE(SamePixels(DecodeBmp(Bmp(2, 1, 8, 0, {0x000000, 0x0000FF}, {1, 0, 0, 0}, 2), "t.bmp"),
                         MakeBitmap(2, 1, {blue, black})));
}

TEST(BmpTest, DirectColorDepthsAndBitfields) {
  // 24 bits: blue, green, red bytes.
  EXPECT_TRUE(SamePixels(DecodeBmp(Bmp(1, 1, 24, 0, {}, {0x10, 0x20, 0x30, 0}), "t.bmp"),
                         MakeBitmap(1, 1, {0xFF302010})));
  // 16 bits 5-5-5: 0x7C00 is full red, 0x0010 blue 16 of 31 -> 132.
  EXPECT_TRUE(SamePixels(DecodeBmp(Bmp(2, 1, 16, 0, {}, {0x00, 0x7C, 0x10, 0x00}), "t.bmp"),
                         MakeBitmap(2, 1, {0xFFFF0000, 0xFF000084})));
  // 16 bits 5-6-5 through bit fields: green 63 of 63 -> 255, red 1 of 31 -> 8.
  EXPECT_TRUE(SamePixels(
      DecodeBmp(Bmp(2, 1, 16, 3, {0xF800, 0x07E0, 0x001F}, {0xE0, 0x07, 0x00, 0x08}), "t.bmp"),
      MakeBitmap(2, 1, {0xFF00FF00, 0xFF080000})));
  // 32 bits with bit fields and no alpha mask are opaque.
  EXPECT_TRUE(SamePixels(
      DecodeBmp(Bmp(1, 1, 32, 3, {0xFF0000, 0xFF00, 0xFF}, {0x01, 0x02, 0x03, 0x00}), "t.bmp"),
      MakeBitmap(1, 1, {0xFF030201})));
}

TEST(BmpTest, OlderAndNewerHeaders) {
  // The oldest header: 16-bit sizes and a palette of 3-byte entries.
  ByteWriter core;
  core.Text("BM").U32(0).U32(0).U32(14 + 12 + 6);
  core.U32(12).U16(2).U16(1).U16(1).U16(1).Raw({0, 0, 255, 255, 0, 0}).Raw({0x40, 0, 0, 0});
  EXPECT_TRUE(
      SamePixels(DecodeBmp(core.Bytes(), "t.bmp"), MakeBitmap(2, 1, {0xFFFF0000, 0xFF0000FF})));
  // A 108-byte header with an alpha mask: 32-bit pixels keep it.
  ByteWriter v4;
  v4.Text("BM").U32(0).U32(0).U32(14 + 108);
  v4.U32(108).I32(1).I32(1).U16(1).U16(32).U32(3).U32(4).U32(0).U32(0).U32(0).U32(0);
  v4.U32(0x00FF0000).U32(0x0000FF00).U32(0x000000FF).U32(0xFF000000);
  v4.Raw(std::vector<std::uint8_t>(108 - 56)).Raw({0x30, 0x20, 0x10, 0x80});
  EXPECT_EQ(DecodeBmp(v4.Bytes(), "t.bmp").Pixel(0, 0), 0x80102030u);
}

TEST(BmpTest, RunLengthCoding) {
  const std::vector<std::uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  // RLE8, 4 x 2 bottom-up: row 0 (bottom) = run of 3 of color 1, then end of line;
  // row 1 = literal 2, 3, 1 (padded), skip one pixel by a move... then end of picture.
  const std::vector<std::uint8_t> rle8 = {3, 1, 0, 0, 0, 3, 2, 3, 1, 0, 0, 2, 1, 0, 0, 1};
  const Color32 red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF, black = 0xFF000000;
  EXPECT_TRUE(SamePixels(DecodeBmp(Bmp(4, 2, 8, 1, palette, rle8), "t.bmp"),
                         MakeBitmap(4, 2,
                                    {green, blue, red, black,  //
                                     red, red, red, black})));
  // RLE4: a run of 4 alternating colors 1 and 2, then a literal of 3 nibbles 3, 0, 1.
  const std::vector<std::uint8_t> rle4 = {4, 0x12, 0, 0, 0, 3, 0x30, 0x10, 0, 1};
  EXPECT_TRUE(SamePixels(DecodeBmp(Bmp(4, 2, 4, 2, palette, rle4), "t.bmp"),
                         MakeBitmap(4, 2,
                                    {blue, black, red, black,  //
                                     red, green, red, green})));
}

TEST(BmpTest, DamagedFilesRaiseErrorsNamingTheFile) {
  const std::vector<std::uint32_t> two = {0x000000, 0xFFFFFF};
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* expected;
  } cases[] = {
      {"not a bmp", {'G', 'I', 'F', '8'}, "not a BMP"},
      {"header cut short",
       {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0},
       "ends too early"},
      {"pixels cut short", Bmp(4, 4, 24, 0, {}, std::vector<std::uint8_t>(40)), "last row"},
      {"zero width", Bmp(0, 4, 24, 0, {}, {}), "empty"},
      {"zero height", Bmp(4, 0, 24, 0, {}, {}), "empty"},
      {"negative width", Bmp(-4, 4, 24, 0, {}, std::vector<std::uint8_t>(48)), "negative"},
      {"overflowing size", Bmp(0x7FFFFFFF, 0x7FFFFFFF, 32, 0, {}, {}), "larger than"},
      {"index past the palette", Bmp(2, 1, 8, 0, two, {0, 2, 0, 0}, 2),
       "color 2 of a palette of 2"},
      {"odd depth", Bmp(1, 1, 7, 0, {}, {0, 0, 0, 0}), "7 bits"},
      {"jpeg inside", Bmp(1, 1, 24, 4, {}, {0, 0, 0, 0}), "compression"},
      {"rle run past the row", Bmp(2, 1, 8, 1, two, {3, 1, 0, 1}), "past the end of its row"},
      {"rle past the last row", Bmp(2, 1, 8, 1, two, {0, 0, 2, 1, 0, 1}), "past the last row"},
      {"rle move past the picture", Bmp(2, 2, 8, 1, two, {0, 2, 0, 3, 0, 1}), "move goes past"},
      {"rle cut short", Bmp(2, 2, 8, 1, two, {2, 1, 0}), "end too early"},
      {"rle index past the palette", Bmp(2, 1, 8, 1, two, {2, 5, 0, 1}), "color 5"},
      {"rle8 bomb", Bmp(5000, 4000, 8, 1, two, {0, 1}), "far too short"},
      {"rle4 bomb", Bmp(5000, 4000, 4, 2, two, {0, 0, 0, 1}), "far too short"},
      {"palette too big", Bmp(1, 1, 1, 0, {0, 0, 0}, {0, 0, 0, 0}, 3), "palette has 3"},
  };
  for (const Case& c : cases) {
    const std::string text = DecodeError([&] { DecodeBmp(c.bytes, "bad.bmp"); });
    EXPECT_NE(text.find("\"bad.bmp\""), std::string::npos) << c.what << ": " << text;
    EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << ": " << text;
  }
}

// A run-length picture past sixteen megapixels needs the bytes to describe
// the rest, at most 255 pixels a two-byte run: 4000 x 4001 is 4000 pixels
// past, which 32 bytes could describe (16 runs, 4080 pixels) and 31 could
// not (15.5 runs, 3952 pixels).
TEST(BmpTest, RunLengthPicturesPastSixteenMegapixelsNeedTheBytesToDescribeThem) {
  const std::vector<std::uint32_t> two = {0x000000, 0xFFFFFF};
  std::vector<std::uint8_t> runs;
  for (int i = 0; i < 15; ++i) runs.insert(runs.end(), {255, 1});
  runs.insert(runs.end(), {0, 1});
  ASSERT_EQ(runs.size(), 32u);
  const Bitmap32 opened = DecodeBmp(Bmp(4000, 4001, 8, 1, two, runs), "wide.bmp");
  EXPECT_EQ(opened.Row(4000)[15 * 255 - 1], 0xFFFFFFFFu);  // the bottom row comes first
  EXPECT_EQ(opened.Row(4000)[15 * 255], 0xFF000000u);
  runs.pop_back();
  EXPECT_NE(DecodeError([&] {
              DecodeBmp(Bmp(4000, 4001, 8, 1, two, runs), "wide.bmp");
            }).find("far too short"),
            std::string::npos);
}

TEST(BmpTest, LimitsStopAbsurdAllocationsBeforeTheyHappen) {
  // A tiny RLE file may claim a huge picture; the limit refuses it up front.
  const auto bytes = Bmp(20000, 20000, 8, 1, {0, 0}, {0, 1});
  DecodeLimits small;
  small.max_pixels = 1 << 20;
  EXPECT_NE(DecodeError([&] { DecodeBmp(bytes, "big.bmp", small); }).find("larger than"),
            std::string::npos);
}

}  // namespace
}  // namespace lumetta
