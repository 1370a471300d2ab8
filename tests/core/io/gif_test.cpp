#include <gtest/gtest.h>

#include <set>

#include "core/io/color_quantizer.h"
#include "core/io/gif_palettes.h"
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

// A GIF put together by hand. Pixels are coded with 8-bit LZW in which every
// code is a literal (9 bits wide after a clear code), so any index can be stored.
struct GifFrame {
  int left = 0, top = 0, w = 0, h = 0;
  bool interlaced = false;
  int transparent = -1;
  std::vector<std::uint8_t> indexes;  // in stored order
};

std::vector<std::uint8_t> HandGif(int screen_w, int screen_h, const std::vector<Color32>& table,
                                  const GifFrame& f, bool truncate = false) {
  ByteWriter b;
  int bits = 1;
  while ((1u << bits) < table.size()) ++bits;
  b.Text("GIF89a").U16(screen_w).U16(screen_h).U8(0x80 | 0x70 | (bits - 1)).U8(0).U8(0);
  for (std::size_t i = 0; i < (1u << bits); ++i) {
    const Color32 c = i < table.size() ? table[i] : 0;
    b.U8(RedOf(c)).U8(GreenOf(c)).U8(BlueOf(c));
  }
  if (f.transparent >= 0) b.Raw({0x21, 0xF9, 4, 1, 0, 0}).U8(f.transparent).U8(0);
  b.U8(0x2C).U16(f.left).U16(f.top).U16(f.w).U16(f.h).U8(f.interlaced ? 0x40 : 0);
  std::vector<std::uint32_t> codes = {256};
  for (std::uint8_t i : f.indexes) codes.push_back(i);
  codes.push_back(257);
  std::vector<std::uint8_t> packed;
  std::uint32_t acc = 0;
  int acc_bits = 0;
  for (std::uint32_t c : codes) {
    acc |= c << acc_bits;
    acc_bits += 9;
    while (acc_bits >= 8) {
      packed.push_back(static_cast<std::uint8_t>(acc));
      acc >>= 8;
      acc_bits -= 8;
    }
  }
  if (acc_bits) packed.push_back(static_cast<std::uint8_t>(acc));
  if (truncate) packed.resize(packed.size() / 2);
  b.U8(8);
  for (std::size_t i = 0; i < packed.size(); i += 255) {
    const std::size_t n = std::min<std::size_t>(255, packed.size() - i);
    b.U8(n).Raw(std::vector<std::uint8_t>(packed.begin() + i, packed.begin() + i + n));
  }
  if (truncate) return b.Bytes();
  b.U8(0).U8(0x3B);
  return b.Bytes();
}

const Color32 kBlack = 0xFF000000, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

TEST(GifReaderTest, FirstFrameLandsInTheLogicalScreenOnBlack) {
  // A 2 x 4 interlaced frame at (1, 0) of a 4 x 4 screen; index 3 is transparent.
  // Stored rows come in the order 0, 2 (pass 1 has row 0, pass 3 row 2), then 1, 3.
  GifFrame f{1, 0, 2, 4, true, 3, {0, 1, 2, 2, 1, 3, 3, 0}};
  const Bitmap32 picture = DecodeGif(HandGif(4, 4, {kRed, kGreen, kBlue, kRed}, f), "t.gif");
  EXPECT_TRUE(SamePixels(picture, MakeBitmap(4, 4,
                                             {kBlack, kRed, kGreen, kBlack,    //
                                              kBlack, kGreen, kBlack, kBlack,  //
                                              kBlack, kBlue, kBlue, kBlack,    //
                                              kBlack, kBlack, kRed, kBlack})));
  // A frame reaching past the screen is cut at its edge; a screen of size 0 takes the frame's.
  GifFrame wide{1, 0, 3, 1, false, -1, {0, 1, 2}};
  EXPECT_TRUE(SamePixels(DecodeGif(HandGif(2, 1, {kRed, kGreen, kBlue, kRed}, wide), "t.gif"),
                         MakeBitmap(2, 1, {kBlack, kRed})));
  EXPECT_TRUE(SamePixels(DecodeGif(HandGif(0, 0, {kRed, kGreen, kBlue, kRed}, wide), "t.gif"),
                         MakeBitmap(4, 1, {kBlack, kRed, kGreen, kBlue})));
}

TEST(GifReaderTest, DamagedFilesRaiseErrorsNamingTheFile) {
  const std::vector<Color32> two = {kRed, kGreen};
  std::vector<std::uint8_t> no_frame = HandGif(2, 2, two, {0, 0, 2, 2, false, -1, {0, 0, 0, 0}});
  no_frame.resize(13 + 6);
  no_frame.push_back(0x3B);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* expected;
  } cases[] = {
      {"not a gif", {'B', 'M', 0, 0, 0, 0, 0, 0}, "not a readable GIF"},
      {"no frame", no_frame, "no picture"},
      {"index past the palette", HandGif(2, 1, two, {0, 0, 2, 1, false, -1, {0, 5}}), "color 5"},
      {"cut short",
       HandGif(8, 8, two, {0, 0, 8, 8, false, -1, std::vector<std::uint8_t>(64)}, true),
       "not a readable GIF"},
      {"huge screen", HandGif(30001, 2, two, {0, 0, 1, 1, false, -1, {0}}), "larger than"},
      {"decompression bomb", HandGif(29999, 29999, two, {0, 0, 1, 1, false, -1, {0}}),
       "far too short"},
  };
  for (const Case& c : cases) {
    const std::string text = DecodeError([&] { DecodeGif(c.bytes, "bad.gif"); });
    EXPECT_NE(text.find("\"bad.gif\""), std::string::npos) << c.what << ": " << text;
    EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << ": " << text;
  }
}

// Sixteen million pixels of screen around a one-pixel frame: what any GIF may
// declare, however short, so it opens.
TEST(GifReaderTest, AScreenOfSixteenMegapixelsOpensAroundATinyFrame) {
  const Bitmap32 picture =
      DecodeGif(HandGif(4000, 4000, {kRed, kGreen}, {0, 0, 1, 1, false, -1, {1}}), "wide.gif");
  ASSERT_EQ(picture.Width(), 4000);
  EXPECT_EQ(picture.Row(0)[0], kGreen);
  EXPECT_EQ(picture.Row(3999)[3999], kBlack);
}

TEST(GifPalettesTest, StandardPalettesAndNearestColors) {
  const std::vector<Color32>& halftone = Halftone256Palette();
  ASSERT_EQ(halftone.size(), 256u);
  EXPECT_EQ(std::set<Color32>(halftone.begin(), halftone.end()).size(), 256u);
  EXPECT_EQ(halftone[36 * 4 + 6 * 0 + 2], 0xFFCC0066u);
  EXPECT_EQ(halftone[216], 0xFF060606u);  // the first gray between 0 and 51
  EXPECT_EQ(halftone[255], 0xFFF9F9F9u);  // 204 + (408 + 4) / 9
  EXPECT_EQ(Vga16Palette().size(), 16u);
  EXPECT_EQ(Vga16Palette()[7], 0xFFC0C0C0u);
  struct Case {
    GifDepth depth;
    Color32 in, out;
  } cases[] = {
      {GifDepth::kBlackAndWhite, 0xFF807F7F, kBlack},  // r + g + b = 382, nearer black
      {GifDepth::kBlackAndWhite, 0xFF80807F, 0xFFFFFFFF},
      {GifDepth::kVga16, 0xFFC80A0A, kRed},  // 55^2+10^2+10^2 beats maroon's 72^2+...
      {GifDepth::kVga16, 0xFF646464, 0xFF808080},
      {GifDepth::kHalftone256, 0xFF1E1E1E, 0xFF1C1C1C},  // gray 28 beats the cube's 51
      {GifDepth::kHalftone256, 0xFFC80A78, 0xFFCC0066},  // the cube beats gray 108
  };
  for (const Case& c : cases) {
    const Bitmap32 back = DecodeGif(EncodeGif(MakeBitmap(1, 1, {c.in}), c.depth), "t.gif");
    EXPECT_EQ(back.Pixel(0, 0), c.out) << std::hex << c.in;
  }
  // Every entry maps to itself, and the brute-force nearest agrees with the fast one.
  Bitmap32 all(256, 1);
  for (int i = 0; i < 256; ++i) all.Row(0)[i] = halftone[i];
  EXPECT_TRUE(SamePixels(DecodeGif(EncodeGif(all, GifDepth::kHalftone256), "t.gif"), all));
  const Bitmap32 photo = testing::SmoothPicture(64, 64);
  std::vector<std::uint8_t> fast(64);
  for (int y = 0; y < 64; ++y) {
    MapToHalftone256(photo.Row(y), fast.data(), 64);
    for (int x = 0; x < 64; ++x) ASSERT_EQ(fast[x], NearestColor(halftone, photo.Row(y)[x]));
  }
}

TEST(GifWriterTest, AutoKeepsFewColorsExactlyAndReducesMany) {
  testing::TempFolder folder;
  const Bitmap32 few = MakeBitmap(3, 2, {0x10123456, kRed, 0xFF123456, kBlue, kGreen, kRed});
  SaveGif(few, folder.File("few.gif"), GifDepth::kAuto);
  Bitmap32 opaque = few;
  opaque.ResetAlpha();
  EXPECT_TRUE(SamePixels(LoadFromFile(folder.File("few.gif")), opaque));
  // The general loader reads it too, whatever the case of its extension.
  SaveGif(few, folder.File("few.Gif"), GifDepth::kAuto);
  EXPECT_TRUE(SamePixels(LoadFromFile(folder.File("few.Gif")), opaque));

  const Bitmap32 many = testing::SmoothPicture(96, 64);
  const IndexedPicture reduced = QuantizeColors(many, 256);
  ASSERT_LE(reduced.palette.size(), 256u);
  EXPECT_GT(reduced.palette.size(), 200u);
  // Its palette fits the picture: well below the error of the fixed halftone palette.
  auto mean_error = [&](GifDepth depth) {
    const Bitmap32 back = DecodeGif(EncodeGif(many, depth), "t.gif");
    double total = 0;
    for (int y = 0; y < back.Height(); ++y)
      for (int x = 0; x < back.Width(); ++x) {
        const Color32 a = many.Row(y)[x], b = back.Row(y)[x];
        for (int shift : {0, 8, 16})
          total += std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
      }
    return total / (back.Width() * back.Height() * 3);
  };
  const double wu = mean_error(GifDepth::kAuto), halftone = mean_error(GifDepth::kHalftone256);
  EXPECT_LT(wu, halftone * 0.7) << wu << " vs " << halftone;
}

}  // namespace
}  // namespace lumetta
