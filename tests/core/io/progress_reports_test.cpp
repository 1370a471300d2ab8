// Reading and writing the formats a large photo comes in tell their progress
// over the picture's rows, and files their bytes.
#include <gtest/gtest.h>

#include "core/io/color_quantizer.h"
#include "core/io/file_bytes.h"
#include "core/io/picture_decoders.h"
#include "io_fixtures.h"
#include "testing/progress_recorder.h"

namespace lumetta {
namespace {

TEST(ProgressReportsTest, ReadersAndWritersTellTheirRows) {
  Bitmap32 picture(24, 300);
  picture.Clear(0xFF336699u);
  const Bytes jpeg = EncodeJpeg(picture, 90);
  const Bytes png = EncodePng(picture);
  const Bytes bmp = EncodeBmp32(picture);
  const Bytes gif = EncodeGif(picture, GifDepth::kVga16);
  const Bytes webp = EncodeWebp(picture, {});
  const struct {
    const char* step;
    std::function<void()> run;
    std::int64_t total;
  } steps[] = {
      {"JPEG write", [&] { EncodeJpeg(picture, 90); }, 300},
      {"JPEG read", [&] { DecodeJpeg(jpeg, "p.jpg"); }, 300},
      {"PNG write", [&] { EncodePng(picture); }, 300},
      {"PNG read", [&] { DecodePng(png, "p.png"); }, 300},
      {"BMP read", [&] { DecodeBmp(bmp, "p.bmp"); }, 300},
      {"GIF write", [&] { EncodeGif(picture, GifDepth::kVga16); }, 300},
      // A palette of its own: counting the colors, then mapping the pixels.
      {"GIF palette", [&] { QuantizeColors(testing::NoisyBitmap(24, 300), 256); }, 600},
      {"GIF read", [&] { DecodeGif(gif, "p.gif"); }, 300},
      {"TIFF write", [&] { EncodeTiff(picture); }, 300},
      // libwebp tells percents.
      {"WebP write", [&] { EncodeWebp(picture, {}); }, 100},
      {"WebP read", [&] { DecodeWebp(webp, "p.webp"); }, 300},
  };
  for (const auto& step : steps) {
    testing::ProgressRecorder recorder;
    step.run();
    EXPECT_TRUE(recorder.CoveredOperationOf(step.total)) << step.step;
  }
}

// 20 MB is written in steps of 8 MB (reports at 0, 8 and 16 MB) and read in
// steps of 64 KB.
TEST(ProgressReportsTest, FilesTellTheirBytes) {
  testing::TempFolder folder;
  const std::string path = folder.File("big.bmp");
  const std::vector<std::uint8_t> bytes(20 << 20, 7);
  {
    testing::ProgressRecorder recorder;
    WriteFileAtomically(path, bytes);
    EXPECT_EQ(recorder.reports.size(), 3u);
    EXPECT_TRUE(recorder.CoveredOperationOf(20 << 20));
  }
  testing::ProgressRecorder recorder;
  EXPECT_EQ(ReadFileBytes(path), bytes);
  EXPECT_TRUE(recorder.CoveredOperationOf(20 << 20));
}

}  // namespace
}  // namespace lumetta
