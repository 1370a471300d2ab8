/*
 * Tests DecodePng on files built byte by byte, and SavePng through LoadFromFile. PngBuilder
 * appends chunks with their big-endian lengths and CRC-32 checksums computed, so a test can set
 * any header field to a bad value while the file still passes libpng's structural checks; Raw
 * appends bytes with no framing at all. The cases check that every color type, depth, palette and
 * alpha mode comes out as opaque 32-bit color, that 16-bit samples round to the nearest 8-bit
 * value, that Adam7 files read like plain ones, and that damaged, oversized or memory-hungry files
 * raise an Error quoting the file name.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>
#include <zlib.h>

#include "core/io/picture_decoders.h"
#include "core/io/picture_files.h"
#include "io_fixtures.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::DecodeError;
using testing::MakeBitmap;
using testing::SamePixels;

// PNG files put together chunk by chunk, so that any field can be wrong on purpose.
class PngBuilder {
 public:
  // The eight-byte PNG signature, which every file built here starts with.
  PngBuilder() { bytes_ = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}; }
  // A chunk is a four-byte length of its data only, the four type letters, the data, and a CRC-32
  // over type and data; start is taken after the length so the length stays out of the checksum.
  PngBuilder& Chunk(const char* type, const std::vector<std::uint8_t>& data) {
    Put32(static_cast<std::uint32_t>(data.size()));
    const std::size_t start = bytes_.size();
    bytes_.insert(bytes_.end(), type, type + 4);
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    Put32(static_cast<std::uint32_t>(crc32(0, bytes_.data() + start, bytes_.size() - start)));
    return *this;
  }
  // IHDR's 13 bytes: width and height big-endian, bit depth, color type, compression 0, filter 0,
  // then the interlace method (1 for Adam7).
  PngBuilder& Header(std::uint32_t w, std::uint32_t h, int depth, int color_type,
                     int interlace = 0) {
    std::vector<std::uint8_t> d;
    for (std::uint32_t v : {w, h})
      for (int s = 24; s >= 0; s -= 8) d.push_back(static_cast<std::uint8_t>(v >> s));
    d.insert(d.end(), {static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(color_type), 0,
                       0, static_cast<std::uint8_t>(interlace)});
    return Chunk("IHDR", d);
  }
  // `rows`: the filtered scan lines (a filter byte first), compressed here.
  PngBuilder& Data(const std::vector<std::uint8_t>& rows) {
    // compressBound is the worst-case output size; compress lowers size to the bytes it actually
    // wrote, and the buffer is cut to that.
    uLongf size = compressBound(rows.size());
    std::vector<std::uint8_t> z(size);
    compress(z.data(), &size, rows.data(), rows.size());
    z.resize(size);
    return Chunk("IDAT", z);
  }
  PngBuilder& End() { return Chunk("IEND", {}); }
  // Appends bytes with no length or checksum, for chunks that lie about themselves.
  PngBuilder& Raw(std::initializer_list<std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes);
    return *this;
  }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  void Put32(std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) bytes_.push_back(static_cast<std::uint8_t>(v >> s));
  }
  std::vector<std::uint8_t> bytes_;
};

// SavePng writes 8-bit RGB, so the expected picture is the original with its alpha set opaque.
TEST(PngTest, TwentyFourBitRoundTripIsExactAndDropsAlpha) {
  const Bitmap32 picture = testing::SmoothPicture(33, 17);
  testing::TempFolder folder;
  SavePng(picture, folder.File("a.png"));
  Bitmap32 opaque = picture;
  opaque.ResetAlpha();
  EXPECT_TRUE(SamePixels(LoadFromFile(folder.File("a.png")), opaque));
}

// Worked values: 2-bit gray 0..3 times 85; 0x1234 is 4660, 4660 * 255 / 65535 = 18.1, so 18, and
// 0x8080 gives 128.0; alpha 128 scales 200, 100, 50 to 100, 50, 25 (0x64, 0x32, 0x19), and alpha 0
// gives black. tRNS makes palette entry 0 transparent, hence black; gray 100 at alpha 51 becomes
// 20 (0x14).
TEST(PngTest, EveryKindOfPngBecomesOpaqueColor) {
  const Color32 black = 0xFF000000;
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    Bitmap32 expected;
  } cases[] = {
      {"gray 2-bit: 0..3 spread over 0..255",
       PngBuilder().Header(4, 1, 2, 0).Data({0, 0b00011011}).End().Bytes(),
       MakeBitmap(4, 1, {black, 0xFF555555, 0xFFAAAAAA, 0xFFFFFFFF})},
      {"16-bit color: 0x1234 scales to 18, 0x8080 to 128",
       PngBuilder().Header(1, 1, 16, 2).Data({0, 0x12, 0x34, 0x80, 0x80, 0xFF, 0xFF}).End().Bytes(),
       MakeBitmap(1, 1, {0xFF1280FF})},
      {"alpha darkens: (200, 100, 50) at 128 of 255",
       PngBuilder().Header(2, 1, 8, 6).Data({0, 200, 100, 50, 128, 1, 2, 3, 0}).End().Bytes(),
       MakeBitmap(2, 1, {0xFF643219, black})},
      {"palette with a transparent entry",
       PngBuilder()
           .Header(3, 1, 8, 3)
           .Chunk("PLTE", {255, 0, 0, 0, 0, 255})
           .Chunk("tRNS", {0})
           .Data({0, 0, 1, 1})
           .End()
           .Bytes(),
       MakeBitmap(3, 1, {black, 0xFF0000FF, 0xFF0000FF})},
      {"gray with alpha", PngBuilder().Header(1, 1, 8, 4).Data({0, 100, 51}).End().Bytes(),
       MakeBitmap(1, 1, {0xFF141414})},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(SamePixels(DecodePng(c.bytes, "t.png"), c.expected)) << c.what;
  }
}

// Every 16-bit value becomes v * 255 / 65535 to the nearest, as the TIFF
// reader has it, worked in integers.
TEST(PngTest, SixteenBitSamplesRoundToTheNearestEightBitValue) {
  std::vector<std::uint8_t> rows;
  for (std::uint32_t v = 0; v < 65536; ++v) {
    // 256 samples of two bytes make one 512-byte row, each led by its own filter byte.
    if (v % 256 == 0) rows.push_back(0);  // each row's filter: none
    rows.insert(rows.end(), {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
  }
  const Bitmap32 picture =
      DecodePng(PngBuilder().Header(256, 256, 16, 0).Data(rows).End().Bytes(), "t.png");
  for (std::uint32_t v = 0; v < 65536; ++v) {
    // Adding 32767 before dividing rounds to the nearest: v = 128 gives 65407 / 65535 = 0 and v =
    // 129 gives 1. 65535 * 255 still fits in 32 bits.
    const std::uint32_t expected = (v * 255 + 65535 / 2) / 65535;
    ASSERT_EQ(picture.Row(static_cast<int>(v / 256))[v % 256],
              MakeColor32(expected, expected, expected))
        << v;
  }
}

TEST(PngTest, InterlacedReadsLikeProgressiveRows) {
  // Adam7 on a 3 x 3 gray picture: pass 1 (0,0); pass 4 (2,0); pass 5 (0,2) (2,2);
  // pass 6 (1,0) (1,2); pass 7 row 1 (0,1) (1,1) (2,1). Passes 2 and 3 are empty.
  const std::vector<std::uint8_t> passes = {0, 10, 0, 30, 0, 70, 90, 0, 20, 0, 80, 0, 40, 50, 60};
  // Laid out row by row, the pixels read 10 to 90 left to right, top to bottom.
  Bitmap32 expected(3, 3);
  const int values[9] = {10, 20, 30, 40, 50, 60, 70, 80, 90};
  for (int i = 0; i < 9; ++i)
    expected.Row(i / 3)[i % 3] = MakeColor32(values[i], values[i], values[i]);
  EXPECT_TRUE(SamePixels(
      DecodePng(PngBuilder().Header(3, 3, 8, 0, 1).Data(passes).End().Bytes(), "i.png"), expected));
}

// libpng itself writing an interlaced 8-bit RGB file: the rows it leaves in
// the picture are widened in place only after every pass has landed.
TEST(PngTest, InterlacedColorRoundTrip) {
  const Bitmap32 picture = testing::SmoothPicture(37, 21);
  std::vector<std::uint8_t> rgb;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const Color32 c = picture.Row(y)[x];
      rgb.insert(rgb.end(),
                 {static_cast<std::uint8_t>(RedOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                  static_cast<std::uint8_t>(BlueOf(c))});
    }
  // libpng writes into the vector through a callback that appends each block; no flush function is
  // needed for memory.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<std::uint8_t> file;
  png_set_write_fn(
      png, &file,
      [](png_structp p, png_bytep data, png_size_t n) {
        auto* f = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
        f->insert(f->end(), data, data + n);
      },
      nullptr);
  png_set_IHDR(png, info, 37, 21, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_bytep> rows;
  // Each row pointer starts 37 * 3 bytes after the last, into the packed RGB copy.
  for (int y = 0; y < 21; ++y) rows.push_back(rgb.data() + y * 37 * 3);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  Bitmap32 opaque = picture;
  opaque.ResetAlpha();
  EXPECT_TRUE(SamePixels(DecodePng(file, "i.png"), opaque));
}

TEST(PngTest, DamagedFilesRaiseErrorsNamingTheFile) {
  std::vector<std::uint8_t> bad_crc = PngBuilder().Header(1, 1, 8, 0).Data({0, 1}).End().Bytes();
  // Byte 29 is the first of IHDR's checksum: 8 signature, 4 length, 4 type and 13 data bytes come
  // before it.
  bad_crc[29] ^= 1;  // the IHDR checksum
  const std::vector<std::uint8_t> whole =
      PngBuilder().Header(64, 64, 8, 2).Data(std::vector<std::uint8_t>(64 * 193, 7)).End().Bytes();
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* expected;
  } cases[] = {
      {"not a png", {'B', 'M', 0, 0}, "not a PNG"},
      {"bad checksum", bad_crc, "CRC"},
      {"cut short", std::vector<std::uint8_t>(whole.begin(), whole.begin() + whole.size() / 2),
       "ends too early"},
      {"zero width", PngBuilder().Header(0, 1, 8, 0).Data({0}).End().Bytes(), "readable PNG"},
      {"huge", PngBuilder().Header(100000, 100000, 8, 0).Data({0}).End().Bytes(), "larger than"},
      {"too big for us", PngBuilder().Header(30001, 1, 1, 0).Data({0}).End().Bytes(),
       "larger than"},
      {"index past the palette",
       PngBuilder().Header(2, 1, 8, 3).Chunk("PLTE", {1, 2, 3}).Data({0, 0, 3}).End().Bytes(),
       "color 3 of a palette of 1"},
      {"too little pixel data", PngBuilder().Header(4, 4, 8, 0).Data({0, 1}).End().Bytes(),
       "readable PNG"},
      // A fuzzer's find: an ancillary chunk claiming 1.59 GB of a 139-byte file.
      {"chunk longer than the file",
       PngBuilder()
           .Header(7, 7, 2, 3)
           .Raw({0x5f, 0, 0, 0, 's', 'P', 'L', 'T', 'E', 0xff, 0, 0x77})
           .Bytes(),
       "ends too early"},
      // 20000 rows of 20001 bytes cannot come out of a few bytes of deflate.
      {"decompression bomb", PngBuilder().Header(20000, 20000, 8, 0).Data({0}).End().Bytes(),
       "far too short"},
  };
  // Every message quotes the file name in double quotes, whichever check raised it.
  for (const Case& c : cases) {
    const std::string text = DecodeError([&] { DecodePng(c.bytes, "bad.png"); });
    EXPECT_NE(text.find("\"bad.png\""), std::string::npos) << c.what << ": " << text;
    EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << ": " << text;
  }
}

// Deflate at its best packs about 1032 bytes into one: a picture of one
// color, compressed as hard as zlib can, must still open.
TEST(PngTest, PicturesNearTheDeflateLimitStillOpen) {
  constexpr int kSide = 2000;
  // 2000 rows of a filter byte and 2000 black samples: 4,002,000 bytes, compressed at level 9,
  // zlib's hardest.
  const std::vector<std::uint8_t> rows(std::size_t{kSide} * (kSide + 1), 0);
  uLongf size = compressBound(rows.size());
  std::vector<std::uint8_t> z(size);
  ASSERT_EQ(compress2(z.data(), &size, rows.data(), rows.size(), 9), Z_OK);
  z.resize(size);
  const Bitmap32 picture =
      DecodePng(PngBuilder().Header(kSide, kSide, 8, 0).Chunk("IDAT", z).End().Bytes(), "flat.png");
  ASSERT_EQ(picture.Width(), kSide);
  // The last pixel decodes too, so the whole stream was inflated and not just accepted.
  EXPECT_EQ(picture.Row(kSide - 1)[kSide - 1], MakeColor32(0, 0, 0));
}

// The machine's limit, set to one megapixel: 1000 x 1000 opens, one more
// column is refused before its picture is allocated.
TEST(PngTest, PicturesBeyondTheMachinesMemoryAreRefusedByTheirHeader) {
  ::setenv("LUMETTA_MAX_MEGAPIXELS", "1", 1);
  // A w x 1000 gray picture of zeros, each row w samples plus its filter byte.
  auto flat = [](std::uint32_t w) {
    return PngBuilder()
        .Header(w, 1000, 8, 0)
        .Data(std::vector<std::uint8_t>((w + 1) * 1000, 0))
        .End()
        .Bytes();
  };
  // 1000 x 1000 is exactly one megapixel and is allowed; 1001 x 1000 is 1,001,000 pixels and goes
  // over.
  EXPECT_EQ(DecodePng(flat(1000), "fits.png").Width(), 1000);
  const std::string text = DecodeError([&] { DecodePng(flat(1001), "big.png"); });
  ::unsetenv("LUMETTA_MAX_MEGAPIXELS");
  // The refusal names the picture's size and the configured limit.
  EXPECT_NE(text.find("1001 x 1000 pixels needs more memory"), std::string::npos) << text;
  EXPECT_NE(text.find("at most 1 megapixels"), std::string::npos) << text;
}

}  // namespace
}  // namespace lumetta
