/*
 * Exercises DecodeIco on icon files built byte by byte. IconDib makes one BMP-coded image and Icon
 * wraps images in a directory. The tests check how masks and alpha become opaque pixels, which of
 * several images is chosen, and that damaged input raises an Error quoting the file name.
 */
#include <gtest/gtest.h>

#include "core/io/picture_decoders.h"
#include "io_fixtures.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::ByteWriter;
using testing::DecodeError;
using testing::MakeBitmap;
using testing::SamePixels;

// A BMP-coded icon image: BITMAPINFOHEADER of twice the height, palette, color rows, mask rows.
std::vector<std::uint8_t> IconDib(int w, int h, int bits, const std::vector<std::uint32_t>& palette,
                                  const std::vector<std::uint8_t>& color_rows,
                                  const std::vector<std::uint8_t>& mask_rows) {
  ByteWriter b;
  // The header height is twice the image height because it counts both color and mask rows.
  // Colors-used is the palette size, and compression, image size and resolution are zero.
  b.U32(40).I32(w).I32(h * 2).U16(1).U16(bits).U32(0).U32(0).U32(0).U32(0);
  b.U32(static_cast<std::uint32_t>(palette.size())).U32(0);
  for (std::uint32_t c : palette) b.U32(c);
  b.Raw(color_rows).Raw(mask_rows);
  return b.Bytes();
}

// An icon file of the given images, each with the directory's size and depth fields.
std::vector<std::uint8_t> Icon(const std::vector<std::vector<std::uint8_t>>& images,
                               std::uint32_t bad_offset = 0) {
  ByteWriter b;
  b.U16(0).U16(1).U16(static_cast<std::uint32_t>(images.size()));
  // Image data follows the 6-byte header and 16 bytes per entry. With two images, the first starts
  // at 38 and the second at 38 plus the first's size.
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (const auto& image : images) {
    // Width, height, color count and depth are zero in every entry, so any size or depth the
    // decoder compares must come from each image's own data. A nonzero bad_offset replaces every
    // entry's offset.
    b.U8(0).U8(0).U8(0).U8(0).U16(1).U16(0).U32(image.size()).U32(bad_offset ? bad_offset : offset);
    offset += image.size();
  }
  for (const auto& image : images) b.Raw(image);
  return b.Bytes();
}

const Color32 kBlack = 0xFF000000, kRed = 0xFFFF0000, kWhite = 0xFFFFFFFF;

// 2 x 2, 4 bits: bottom row red, white; top row white, red. The mask hides the top-left pixel.
const std::vector<std::uint8_t> kSmall =
    IconDib(2, 2, 4, {0x000000, 0xFF0000, 0xFFFFFF}, {0x12, 0, 0, 0, 0x21, 0, 0, 0},
            {0, 0, 0, 0, 0x80, 0, 0, 0});

TEST(IcoTest, MaskedImageComesOutBlackWhereMasked) {
  // BMP rows run bottom up, but MakeBitmap lists the top row first, so the masked top-left pixel
  // is the first entry and comes out opaque black.
  EXPECT_TRUE(SamePixels(DecodeIco(Icon({kSmall}), "t.ico"),
                         MakeBitmap(2, 2, {kBlack, kRed, kRed, kWhite})));
}

TEST(IcoTest, TheLargestThenDeepestImageIsChosen) {
  // 3 x 2, 32 bits with alpha: alpha replaces the mask and darkens the color.
  std::vector<std::uint8_t> rows;
  // Each row holds three BGRA pixels of red 200 with alpha 255, 128 and 0. The expected red 0x64
  // is 200 × 128 / 255 rounded, and alpha 0 gives black. The zero mask hides nothing.
  for (int row = 0; row < 2; ++row)
    rows.insert(rows.end(), {0, 0, 200, 255, 0, 0, 200, 128, 0, 0, 200, 0});
  const std::vector<std::uint8_t> deep =
      IconDib(3, 2, 32, {}, rows, std::vector<std::uint8_t>(8, 0));
  EXPECT_TRUE(SamePixels(DecodeIco(Icon({kSmall, deep}), "t.ico"),
                         MakeBitmap(3, 2,
                                    {0xFFC80000, 0xFF640000, kBlack,  //
                                     0xFFC80000, 0xFF640000, kBlack})));
  // Same size: the deeper one wins, wherever it stands in the directory.
  const std::vector<std::uint8_t> same_size_deeper =
      IconDib(2, 2, 24, {}, std::vector<std::uint8_t>(16, 0x40), std::vector<std::uint8_t>(8, 0));
  // Each 24-bit row is 6 bytes padded to 8, so the 16 bytes of 0x40 make every pixel 0x404040.
  EXPECT_EQ(DecodeIco(Icon({same_size_deeper, kSmall}), "t.ico").Pixel(0, 0), 0xFF404040u);
  EXPECT_EQ(DecodeIco(Icon({kSmall, same_size_deeper}), "t.ico").Pixel(0, 0), 0xFF404040u);
  // PNG-coded images are read as PNG.
  const Bytes png = EncodePng(
      MakeBitmap(4, 4,
                 std::initializer_list<Color32>({kRed, kRed, kRed, kRed, kRed, kRed, kRed, kRed,
                                                 kRed, kRed, kRed, kRed, kRed, kRed, kRed, kRed})));
  EXPECT_EQ(DecodeIco(Icon({kSmall, png}), "t.ico").Width(), 4);
}

TEST(IcoTest, DamagedFilesRaiseErrorsNamingTheFile) {
  // The directory of one image is 22 bytes, so the first 12 end inside its entry.
  const std::vector<std::uint8_t> whole = Icon({kSmall});
  std::vector<std::uint8_t> no_mask = kSmall;
  // Dropping the last 8 bytes removes both 4-byte mask rows.
  no_mask.resize(no_mask.size() - 8);
  // A PNG entry whose header claims 4294967295 x 4294967295 pixels.
  std::vector<std::uint8_t> huge_png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                        0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  // Then bit depth 8, color type 6, zero compression, filter and interlace, and a zero CRC. An
  // error is expected rather than a fallback to kSmall.
  huge_png.insert(huge_png.end(),
                  {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 8, 6, 0, 0, 0, 0, 0, 0, 0});
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* expected;
  } cases[] = {
      {"huge png entry beside a small one", Icon({kSmall, huge_png}), "PNG"},
      {"not an icon", {'B', 'M', 0, 0, 0, 0}, "not an icon"},
      {"no images", Icon({}), "no icon image"},
      {"image past the end", Icon({kSmall}, 5000), "beyond the end"},
      {"directory cut short", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 12),
       "ends too early"},
      {"mask missing", Icon({no_mask}), "mask"},
      {"damaged image", Icon({std::vector<std::uint8_t>(kSmall.begin(), kSmall.begin() + 20)}),
       "ends too early"},
  };
  for (const Case& c : cases) {
    // Every error text must quote the file name and contain the case's phrase.
    const std::string text = DecodeError([&] { DecodeIco(c.bytes, "bad.ico"); });
    EXPECT_NE(text.find("\"bad.ico\""), std::string::npos) << c.what << ": " << text;
    EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << ": " << text;
  }
}

}  // namespace
}  // namespace lumetta
