/*
 * Checks the balance tables against values worked by hand, and the per-channel adjustment on one
 * pixel.
 */
#include "core/adjust/color_balance.h"

#include <gtest/gtest.h>

#include "testing/pictures.h"

namespace lumetta {
namespace {

TEST(ColorBalanceTest, TablesAsWorkedByHand) {
  struct Case {
    BalanceMode mode;
    int shift, value, expected;
  };
  // Results past 255 clamp to 255 and results below 0 stop at 0; speed adds the shift directly, as
  // in 200 + 50 = 250.
  const Case cases[] = {
      {BalanceMode::kQuality, 50, 200, 255},   // 200 + 20000 div 255 = 278
      {BalanceMode::kQuality, 50, 100, 139},   // 100 + 39
      {BalanceMode::kQuality, -50, 200, 122},  // 200 - 78, truncated towards zero
      {BalanceMode::kQuality, -50, 0, 0},     {BalanceMode::kSpeed, 50, 200, 250},
      {BalanceMode::kSpeed, 50, 230, 255},    {BalanceMode::kSpeed, -50, 30, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BalanceTable(c.shift, c.mode)[c.value], c.expected) << c.shift << " on " << c.value;
}

TEST(ColorBalanceTest, EachChannelTakesItsOwnShiftAndAlphaStays) {
  Bitmap32 picture = testing::MakeBitmap(1, 1, {0x80646464u});  // alpha 128, all 100
  // In speed mode red becomes 100 + 50, green stays unchanged and blue becomes 100 - 50; alpha is
  // not touched.
  AdjustColorBalance(picture, 50, 0, -50, BalanceMode::kSpeed);
  EXPECT_EQ(picture.Pixel(0, 0), 0x80966432u);  // red 150, green 100, blue 50
}

}  // namespace
}  // namespace lumetta
