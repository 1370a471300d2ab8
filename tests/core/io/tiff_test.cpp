/*
 * Saves a 45 x 31 picture with SaveTiff and reads it back with libtiff, checking the stored tags
 * give 8-bit RGB LZW and every scanline's bytes equal the picture's red, green and blue.
 */
#include <gtest/gtest.h>
#include <tiffio.h>

#include "core/io/picture_files.h"
#include "io_fixtures.h"

namespace lumetta {
namespace {

TEST(TiffTest, TwentyFourBitLzwRoundTripThroughLibtiffIsExact) {
  const Bitmap32 picture = testing::SmoothPicture(45, 31);
  testing::TempFolder folder;
  SaveTiff(picture, folder.File("a.tif"));
  TIFF* tiff = TIFFOpen(folder.File("a.tif").c_str(), "r");
  ASSERT_NE(tiff, nullptr);
  std::uint32_t w = 0, h = 0;
  std::uint16_t samples = 0, bits = 0, compression = 0;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &w);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &h);
  TIFFGetField(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetField(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetField(tiff, TIFFTAG_COMPRESSION, &compression);
  EXPECT_EQ(w, 45u);
  EXPECT_EQ(h, 31u);
  EXPECT_EQ(samples, 3);
  EXPECT_EQ(bits, 8);
  EXPECT_EQ(compression, COMPRESSION_LZW);
  // One scanline of 45 three-byte pixels, 135 bytes; pixel x starts at x * 3.
  std::vector<std::uint8_t> row(TIFFScanlineSize(tiff));
  for (std::uint32_t y = 0; y < h; ++y) {
    ASSERT_EQ(TIFFReadScanline(tiff, row.data(), y, 0), 1);
    for (std::uint32_t x = 0; x < w; ++x) {
      const Color32 c = picture.Row(y)[x];
      ASSERT_EQ(row[x * 3], RedOf(c)) << x << "," << y;
      ASSERT_EQ(row[x * 3 + 1], GreenOf(c)) << x << "," << y;
      ASSERT_EQ(row[x * 3 + 2], BlueOf(c)) << x << "," << y;
    }
  }
  TIFFClose(tiff);
}

}  // namespace
}  // namespace lumetta
