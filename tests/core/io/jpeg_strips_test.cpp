// A large picture's JPEG is encoded in bands on several threads and joined at
// restart markers; it must decode to exactly what one piece decodes to.
#include "core/io/jpeg_strips.h"

#include <gtest/gtest.h>

#include "core/error.h"
#include "io_fixtures.h"
#include "testing/filter_threads.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

// The numbers of the restart markers in the scan, in order.
std::vector<int> RestartNumbers(const Bytes& jpeg) {
  std::size_t at = 2;
  while (!(jpeg[at] == 0xFF && jpeg[at + 1] == 0xDA)) at += 2 + (jpeg[at + 2] << 8 | jpeg[at + 3]);
  at += 2 + (jpeg[at + 2] << 8 | jpeg[at + 3]);
  std::vector<int> numbers;
  for (; at + 1 < jpeg.size(); ++at)
    if (jpeg[at] == 0xFF && jpeg[at + 1] >= 0xD0 && jpeg[at + 1] <= 0xD7)
      numbers.push_back(jpeg[at + 1] - 0xD0);
  return numbers;
}

// An MCU is 16 rows below quality 90 and 8 from it: 100 rows are 7 MCU rows
// (the last of 4), 41 rows at 95 are 6 (the last of 1). 16 rows are one MCU
// row and stay in one piece, without restarts.
TEST(JpegStripsTest, BandsDecodeToWhatOnePieceDecodesTo) {
  const struct {
    int w, h, quality, mcu_rows;
  } cases[] = {{40, 100, 75, 7}, {33, 41, 95, 6}, {16, 200, 50, 13}, {24, 16, 75, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " q" +
                 std::to_string(c.quality));
    const Bitmap32 picture = testing::NoisyBitmap(c.w, c.h);
    Bytes whole, banded;
    {
      testing::ScopedFilterThreads one(1);
      whole = EncodeJpeg(picture, c.quality);
    }
    {
      testing::ScopedFilterThreads three(3);
      banded = EncodeJpeg(picture, c.quality);
    }
    EXPECT_TRUE(RestartNumbers(whole).empty());
    // One restart after every MCU row but the last, numbered 0..7 over and over.
    const std::vector<int> numbers = RestartNumbers(banded);
    ASSERT_EQ(numbers.size(), static_cast<std::size_t>(c.mcu_rows - 1));
    for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], static_cast<int>(i % 8));
    EXPECT_TRUE(testing::SamePixels(DecodeJpeg(whole, "whole.jpg"), DecodeJpeg(banded, "b.jpg")));
  }
}

TEST(JpegStripsTest, AStripThatIsNotAJpegIsRefused) {
  const Bytes junk = {0xFF, 0xD8, 0x00, 0x01, 0xFF, 0xD9};
  EXPECT_THROW(JoinJpegStrips({{junk, 1}}, 1), Error);
  EXPECT_THROW(JoinJpegStrips({}, 1), Error);
}

}  // namespace
}  // namespace lumetta
