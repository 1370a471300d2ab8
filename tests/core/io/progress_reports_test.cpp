// Reading and writing the formats a large photo comes in tell their progress
// over the picture's rows.
#include <gtest/gtest.h>

#include "core/io/picture_decoders.h"
#include "testing/progress_recorder.h"

namespace lumetta {
namespace {

TEST(ProgressReportsTest, JpegAndPngReadAndWriteTellTheirRows) {
  Bitmap32 picture(24, 300);
  picture.Clear(0xFF336699u);
  const Bytes jpeg = EncodeJpeg(picture, 90);
  const Bytes png = EncodePng(picture);
  const struct {
    const char* step;
    std::function<void()> run;
    std::int64_t total;
  } steps[] = {
      {"JPEG write", [&] { EncodeJpeg(picture, 90); }, 300},
      {"JPEG read", [&] { DecodeJpeg(jpeg, "p.jpg"); }, 300},
      {"PNG write", [&] { EncodePng(picture); }, 300},
      {"PNG read", [&] { DecodePng(png, "p.png"); }, 300},
  };
  for (const auto& step : steps) {
    testing::ProgressRecorder recorder;
    step.run();
    EXPECT_TRUE(recorder.CoveredOperationOf(step.total)) << step.step;
  }
}

}  // namespace
}  // namespace lumetta
