#include <gtest/gtest.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <cstring>
#include <string>

#include "core/io/file_bytes.h"
#include "core/io/picture_decoders.h"
#include "core/io/picture_files.h"
#include "io_fixtures.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::DecodeError;
using testing::MaxChannelError;

// The writers drop alpha: what comes back is the picture made opaque.
Bitmap32 Opaque(Bitmap32 picture) {
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) picture.Row(y)[x] |= 0xFF000000;
  return picture;
}

// "RIFF", size, "WEBP", then the first chunk: "VP8 " lossy, "VP8L" lossless.
std::string FirstChunk(const Bytes& file) {
  return std::string(file.begin() + 12, file.begin() + 16);
}

TEST(WebpTest, LosslessComesBackExactAndLossyStaysClose) {
  const Bitmap32 picture = testing::SmoothPicture(61, 37);  // odd sizes, off the 4 x 4 blocks
  testing::TempFolder folder;
  SaveWebp(picture, folder.File("exact.webp"), {.lossless = true, .quality = 75});
  const Bytes exact = ReadFileBytes(folder.File("exact.webp"));
  EXPECT_EQ(std::string(exact.begin(), exact.begin() + 4), "RIFF");
  EXPECT_EQ(FirstChunk(exact), "VP8L");
  EXPECT_TRUE(testing::SamePixels(LoadFromFile(folder.File("exact.webp")), Opaque(picture)));

  // Lossy halves the color's resolution, so it is judged on smooth color.
  Bitmap32 smooth(61, 37);
  for (int y = 0; y < 37; ++y)
    for (int x = 0; x < 61; ++x) smooth.Row(y)[x] = MakeColor32(40 + 3 * x, 30 + 5 * y, 128);
  SaveWebp(smooth, folder.File("lossy.WEBP"), {.lossless = false, .quality = 95});
  EXPECT_EQ(FirstChunk(ReadFileBytes(folder.File("lossy.WEBP"))), "VP8 ");
  const Bitmap32 lossy = LoadFromFile(folder.File("lossy.WEBP"));
  ASSERT_EQ(lossy.Width(), 61);
  ASSERT_EQ(lossy.Height(), 37);
  EXPECT_LE(MaxChannelError(smooth, lossy), 8);
  // The lowest quality strays further than the highest.
  const Bitmap32 rough = DecodeWebp(EncodeWebp(smooth, {.lossless = false, .quality = 1}), "r");
  EXPECT_GT(MaxChannelError(smooth, rough), MaxChannelError(smooth, lossy));
}

// The encoder is set up by hand to tell its progress; it must still make
// exactly the file libwebp's one-call functions make.
TEST(WebpTest, TheFileIsWhatLibwebpsOneCallFunctionsMake) {
  const Bitmap32 picture = testing::SmoothPicture(61, 37);
  std::vector<std::uint8_t> bgr;
  for (int y = 0; y < 37; ++y)
    for (int x = 0; x < 61; ++x)
      for (int shift : {0, 8, 16})
        bgr.push_back(static_cast<std::uint8_t>(picture.Row(y)[x] >> shift));
  for (const bool lossless : {false, true}) {
    std::uint8_t* raw = nullptr;
    const std::size_t size = lossless ? WebPEncodeLosslessBGR(bgr.data(), 61, 37, 61 * 3, &raw)
                                      : WebPEncodeBGR(bgr.data(), 61, 37, 61 * 3, 60.f, &raw);
    const Bytes expected(raw, raw + size);
    WebPFree(raw);
    EXPECT_EQ(EncodeWebp(picture, {.lossless = lossless, .quality = 60}), expected) << lossless;
  }
}

// The file is read a piece at a time to tell the progress bar; it must give
// what libwebp's one-call decoding gives, here over several pieces.
TEST(WebpTest, ReadingInPiecesGivesWhatOneCallGives) {
  const Bitmap32 picture = testing::NoisyBitmap(640, 480);
  for (const bool lossless : {false, true}) {
    const Bytes file = EncodeWebp(picture, {.lossless = lossless, .quality = 100});
    ASSERT_GT(file.size(), 256u << 10) << lossless;
    int w = 0, h = 0;
    std::uint8_t* raw = WebPDecodeBGRA(file.data(), file.size(), &w, &h);
    ASSERT_TRUE(raw);
    Bitmap32 expected(w, h);
    std::memcpy(expected.Row(0), raw, static_cast<std::size_t>(w) * h * 4);
    WebPFree(raw);
    EXPECT_TRUE(testing::SamePixels(DecodeWebp(file, "n.webp"), expected)) << lossless;
  }
}

// As every picture but a 32-bit BMP: drawn onto black, then opaque.
// (200, 100, 50) at alpha 128: (200 * 128 + 127) / 255 = 100,
// (100 * 128 + 127) / 255 = 50, (50 * 128 + 127) / 255 = 25.
TEST(WebpTest, ATransparentPictureIsDrawnOntoBlack) {
  const std::uint8_t bgra[] = {50, 100, 200, 128, 1, 2, 3, 255};
  std::uint8_t* encoded = nullptr;
  const std::size_t size = WebPEncodeLosslessBGRA(bgra, 2, 1, 8, &encoded);
  ASSERT_GT(size, 0u);
  const Bytes file(encoded, encoded + size);
  WebPFree(encoded);
  EXPECT_TRUE(testing::SamePixels(DecodeWebp(file, "a.webp"),
                                  testing::MakeBitmap(2, 1, {0xFF643219, 0xFF030201})));
}

TEST(WebpTest, DamagedFilesAreRefusedWithTheirName) {
  const Bytes good = EncodeWebp(testing::SmoothPicture(40, 30), {.lossless = true, .quality = 75});
  const Bytes header_only(good.begin(), good.begin() + 30);
  const Bytes half(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  Bytes not_webp = good;
  not_webp[8] = 'X';  // "XEBP"
  for (const Bytes& file : {Bytes{}, Bytes{'R', 'I', 'F', 'F'}, header_only, half, not_webp}) {
    const std::string error = DecodeError([&] { DecodeWebp(file, "bad.webp"); });
    EXPECT_NE(error.find("\"bad.webp\""), std::string::npos) << error;
  }
  // A size beyond the limits is refused before anything is allocated.
  DecodeLimits small;
  small.max_pixels = 100;
  EXPECT_FALSE(DecodeError([&] { DecodeWebp(good, "big.webp", small); }).empty());
}

TEST(WebpTest, APictureWiderThanTheFormatAllowsIsNotWritten) {
  testing::TempFolder folder;
  const std::string error =
      DecodeError([&] { SaveWebp(Bitmap32(16384, 1), folder.File("wide.webp"), {}); });
  EXPECT_NE(error.find("at most 16383 pixels"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(folder.File("wide.webp")));
}

}  // namespace
}  // namespace lumetta
