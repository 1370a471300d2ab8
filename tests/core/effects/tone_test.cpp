// Brightness, contrast and tint: the channel arithmetic, worked by hand.
#include <gtest/gtest.h>

#include <array>

#include "core/effects/brightness_contrast.h"
#include "core/effects/effect_host.h"
#include "core/effects/tint.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

struct ChannelCase {
  int amount;
  int in;
  int out;
};

// One pixel with the value in all three channels and a translucent alpha, so
// that a change of alpha shows too.
Color32 AdjustedPixel(void (*adjust)(Bitmap32&, int), int amount, int value) {
  Bitmap32 b = testing::MakeBitmap(1, 1, {MakeColor32(value, value, value, 0x5A)});
  adjust(b, amount);
  EXPECT_EQ(AlphaOf(b.Row(0)[0]), 0x5Au);
  EXPECT_EQ(RedOf(b.Row(0)[0]), GreenOf(b.Row(0)[0]));
  EXPECT_EQ(RedOf(b.Row(0)[0]), BlueOf(b.Row(0)[0]));
  return b.Row(0)[0];
}

TEST(AdjustBrightness, ScalesEachChannelByAmountOver255) {
  const ChannelCase cases[] = {
      {70, 200, 254},   // 200 + 14000 div 255 = 200 + 54
      {70, 220, 255},   // 220 + 60 clamped
      {70, 0, 0},       //
      {-70, 200, 146},  // 200 + (-14000 div 255) = 200 - 54: div truncates towards zero
      {-70, 3, 3},      // -210 div 255 = 0
      {-300, 200, 0},   // 200 - 235 clamped
      {119, 200, 255},  // 200 + 93 clamped: the light of the default Brightness 70
      {8, 200, 206},    // the light of Brightness 5: Round(8.5) = 8
      {26, 200, 220},   // the light of Brightness 15: Round(25.5) = 26
  };
  for (const ChannelCase& c : cases)
    EXPECT_EQ(RedOf(AdjustedPixel(AdjustBrightness, c.amount, c.in)), static_cast<unsigned>(c.out))
        << "amount " << c.amount << ", channel " << c.in;
}

TEST(AdjustContrast, PushesChannelsAwayFrom127) {
  const ChannelCase cases[] = {
      {70, 127, 127},  {70, 128, 128},  // |127 - 128| * 70 div 255 = 0
      {70, 0, 0},                       // 0 - 34 clamped
      {70, 200, 220},                   // 73 * 70 div 255 = 20
      {70, 10, 0},                      // 117 * 70 div 255 = 32
      {70, 50, 29},                     // 77 * 70 div 255 = 21
      {-70, 200, 180},                  // towards 127
      {-70, 0, 34},                     // 0 - (-34)
      {-600, 0, 255},                   // pushed past 127 and clamped
  };
  for (const ChannelCase& c : cases)
    EXPECT_EQ(RedOf(AdjustedPixel(AdjustContrast, c.amount, c.in)), static_cast<unsigned>(c.out))
        << "amount " << c.amount << ", channel " << c.in;
}

TEST(AdjustBrightness, TreatsChannelsSeparatelyAndAmountZeroChangesNothing) {
  Bitmap32 b = testing::MakeBitmap(2, 1, {MakeColor32(200, 100, 0, 0), 0x12345678u});
  AdjustBrightness(b, 0);
  AdjustContrast(b, 0);
  EXPECT_TRUE(testing::SamePixels(
      b, testing::MakeBitmap(2, 1, {MakeColor32(200, 100, 0, 0), 0x12345678u})));
  AdjustBrightness(b, 70);
  EXPECT_EQ(b.Row(0)[0], MakeColor32(254, 127, 0, 0));  // 100 + 7000 div 255 = 127
}

TEST(AdjustBrightness, LeavesAnEmptyPictureAlone) {
  Bitmap32 empty;
  AdjustBrightness(empty, 70);
  AdjustContrast(empty, 70);
  EXPECT_TRUE(empty.Empty());
}

// Tint of one 24-bit pixel (blue, green, red).
std::array<int, 3> Tinted(WinColor color, int b, int g, int r) {
  Picture24 p(1, 1);
  p.Row(0)[0] = static_cast<std::uint8_t>(b);
  p.Row(0)[1] = static_cast<std::uint8_t>(g);
  p.Row(0)[2] = static_cast<std::uint8_t>(r);
  Tint(p, color);
  return {p.Row(0)[0], p.Row(0)[1], p.Row(0)[2]};
}

TEST(Tint, ScalesTheColorByTheMeanBrightness) {
  // Sepia (red 200, green 191, blue 119) on white gives itself, on black black.
  EXPECT_EQ(Tinted(kSepiaColor, 255, 255, 255), (std::array<int, 3>{119, 191, 200}));
  EXPECT_EQ(Tinted(kSepiaColor, 0, 0, 0), (std::array<int, 3>{0, 0, 0}));
  // Sum 150: x = 0.19608; red 39.22, green 37.45, blue 23.33.
  EXPECT_EQ(Tinted(kSepiaColor, 100, 50, 0), (std::array<int, 3>{23, 37, 39}));
  // Red tint (TColor 0x0000FF) on sum 510: x = 2/3, red 170.
  EXPECT_EQ(Tinted(0x0000FF, 255, 255, 0), (std::array<int, 3>{0, 0, 170}));
}

TEST(Tint, WithAllBitsSetGivesTheGrayOfTheChannelMean) {
  EXPECT_EQ(Tinted(0xFFFFFFFFu, 31, 20, 10), (std::array<int, 3>{20, 20, 20}));  // 61 / 3
  EXPECT_EQ(Tinted(0xFFFFFFFFu, 0, 1, 1), (std::array<int, 3>{1, 1, 1}));        // 0.67
  EXPECT_EQ(Tinted(0xFFFFFFFFu, 255, 0, 0), (std::array<int, 3>{85, 85, 85}));
}

}  // namespace
}  // namespace lumetta
