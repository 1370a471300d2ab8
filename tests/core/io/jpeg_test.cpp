#include <gtest/gtest.h>

#include <cstdlib>

#include "core/io/file_bytes.h"
#include "core/io/jpeg_errors.h"  // jpeglib.h, after what it needs
#include "core/io/picture_decoders.h"
#include "core/io/picture_files.h"
#include "io_fixtures.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::DecodeError;
using testing::MaxChannelError;

// A JPEG written by libjpeg itself from raw samples of the given color space.
std::vector<std::uint8_t> LibjpegFile(int w, int h, J_COLOR_SPACE space, int components,
                                      const std::vector<std::uint8_t>& samples,
                                      bool progressive = false) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr errors;
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = w;
  cinfo.image_height = h;
  cinfo.in_color_space = space;
  cinfo.input_components = components;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 100, TRUE);
  if (progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPLE*>(samples.data() + cinfo.next_scanline * w * components);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::vector<std::uint8_t> out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

TEST(JpegTest, QualityHundredRoundTripStaysClose) {
  const Bitmap32 picture = testing::SmoothPicture(61, 37);  // sizes off the 8 x 8 blocks
  testing::TempFolder folder;
  SaveJpeg(picture, folder.File("a.jpg"), 100);
  const Bitmap32 back = LoadFromFile(folder.File("a.jpg"));
  ASSERT_EQ(back.Width(), 61);
  ASSERT_EQ(back.Height(), 37);
  EXPECT_LE(MaxChannelError(picture, back), 4);
  for (int y = 0; y < back.Height(); ++y)
    for (int x = 0; x < back.Width(); ++x) ASSERT_EQ(AlphaOf(back.Row(y)[x]), 255u);
  // A low quality still reads back, larger errors and a smaller file.
  const Bytes small = EncodeJpeg(picture, 1);
  EXPECT_LT(small.size(), ReadFileBytes(folder.File("a.jpg")).size());
  EXPECT_GT(MaxChannelError(picture, DecodeJpeg(small, "small.jpg")), 4);
}

TEST(JpegTest, GrayscaleAndCmykBecomeColor) {
  const Bitmap32 gray = DecodeJpeg(
      LibjpegFile(8, 8, JCS_GRAYSCALE, 1, std::vector<std::uint8_t>(64, 0x80)), "gray.jpg");
  EXPECT_EQ(gray.Pixel(3, 3), 0xFF808080u);
  // Progressive files come out the same.
  const Bitmap32 progressive = DecodeJpeg(
      LibjpegFile(8, 8, JCS_GRAYSCALE, 1, std::vector<std::uint8_t>(64, 0x80), true), "p.jpg");
  EXPECT_EQ(progressive.Pixel(3, 3), 0xFF808080u);
  // libjpeg marks CMYK files the Adobe way, which stores every ink inverted:
  // no cyan (255), full magenta (0), no yellow (255), no black (255) is magenta.
  std::vector<std::uint8_t> cmyk;
  for (int i = 0; i < 64; ++i) cmyk.insert(cmyk.end(), {255, 0, 255, 255});
  const Bitmap32 magenta = DecodeJpeg(LibjpegFile(8, 8, JCS_CMYK, 4, cmyk), "cmyk.jpg");
  EXPECT_EQ(magenta.Pixel(3, 3), 0xFFFF00FFu);
}

TEST(JpegTest, DamagedFilesRaiseErrorsNamingTheFile) {
  const Bytes good = EncodeJpeg(testing::SmoothPicture(32, 32), 90);
  Bytes truncated(good.begin(), good.begin() + good.size() / 2);
  std::vector<std::uint8_t> gray(32 * 32 * 3, 128);
  const Bytes progressive = LibjpegFile(32, 32, JCS_RGB, 3, gray, true);
  // `b` with its start of frame's height and width set to `side` each.
  auto resized = [](Bytes b, int side) {
    for (std::size_t i = 0; i + 8 < b.size(); ++i)
      if (b[i] == 0xFF && (b[i + 1] == 0xC0 || b[i + 1] == 0xC2)) {
        b[i + 5] = b[i + 7] = static_cast<std::uint8_t>(side >> 8);
        b[i + 6] = b[i + 8] = static_cast<std::uint8_t>(side);
        break;
      }
    return b;
  };
  struct Case {
    const char* what;
    Bytes bytes;
    const char* expected;
  } cases[] = {{"empty", {}, "readable JPEG"},
               {"not a jpeg", {'G', 'I', 'F', '8', '9', 'a'}, "readable JPEG"},
               {"cut in half", truncated, "readable JPEG"},
               {"zero size", resized(good, 0), "readable JPEG"},
               // 20000 x 20000 has 6.25 million blocks of each color: 780 KB at a bit each.
               {"decompression bomb", resized(good, 20000), "far too short"},
               {"progressive bomb", resized(progressive, 20000), "far too short"}};
  for (const Case& c : cases) {
    const std::string text = DecodeError([&] { DecodeJpeg(c.bytes, "bad.jpg"); });
    EXPECT_NE(text.find("\"bad.jpg\""), std::string::npos) << c.what << ": " << text;
    EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << ": " << text;
  }
  EXPECT_THROW(EncodeJpeg(testing::SmoothPicture(4, 4), 0), Error);
  EXPECT_THROW(EncodeJpeg(testing::SmoothPicture(4, 4), 101), Error);
  EXPECT_THROW(EncodeJpeg(Bitmap32(), 50), Error);
}

}  // namespace
}  // namespace lumetta
