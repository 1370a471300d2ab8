// The 24-bit round trip of the effect target and the keyed routines built on it.
#include "core/effects/round_trip.h"

#include <gtest/gtest.h>

#include "core/effects/filters/filters.h"
#include "core/effects/keyed_effects.h"
#include "core/effects/sharpen_blur_effects.h"
#include "core/error.h"
#include "fake_host.h"

namespace lumetta {
namespace {

using testing::FakeHost;
using testing::MakeBitmap;
using testing::SamePixels;

// With a layer present, the tone effect works on the layer. Its colors change while each pixel
// keeps its alpha, 0 and 128 here, and the half-transparent blue is tinted from its unweighted
// channels, whose sum is 255.
TEST(RoundTrip, ALayerKeepsItsAlphaThroughATint) {
  FakeHost host;
  host.main = MakeBitmap(1, 1, {0xFF102030u});
  // White where fully transparent, blue at half.
  host.layer = MakeBitmap(2, 1, {0x00FFFFFFu, MakeColor32(0, 0, 255, 128)});
  ToneEffect(host, "mod");
  // Sepia on white is itself; on sum 255 (x = 1/3): 66.7, 63.7, 39.7.
  EXPECT_TRUE(
      SamePixels(*host.layer,
                 MakeBitmap(2, 1, {MakeColor32(200, 191, 119, 0), MakeColor32(67, 64, 40, 128)})));
  // The main picture is expected untouched, since the layer was the target.
  EXPECT_TRUE(SamePixels(host.main, MakeBitmap(1, 1, {0xFF102030u})));
  // The backup holds the layer's alpha as gray.
  EXPECT_TRUE(
      SamePixels(host.workspace.alpha_backup, MakeBitmap(2, 1, {0xFF000000u, 0xFF808080u})));
}

// Without a layer the main picture is the target, and its alpha is not restored: 0x10FF0000
// inverts to 0xFF00FFFF, and fully transparent black becomes opaque white.
TEST(RoundTrip, TheMainPictureComesBackOpaque) {
  FakeHost host;
  host.main = MakeBitmap(2, 1, {0x10FF0000u, 0x00000000u});
  NamedEffect(host, "invert");
  EXPECT_TRUE(SamePixels(host.main, MakeBitmap(2, 1, {0xFF00FFFFu, 0xFFFFFFFFu})));
}

// Invert changes the 24-bit picture before the throw. The final comparison therefore shows that
// nothing reaches the layer when the routine fails, alphas 0x40 and 0x00 included.
TEST(RoundTrip, ARoutineThatFailsLeavesThePictureAsItWas) {
  FakeHost host;
  host.layer = MakeBitmap(2, 1, {0x40123456u, 0x00ABCDEFu});
  const Bitmap32 before = *host.layer;
  EXPECT_THROW(RoundTrip24(host,
                           [](Picture24& p) {
                             Invert(p);
                             throw Error("stopped");
                           }),
               Error);
  EXPECT_TRUE(SamePixels(*host.layer, before));
}

// Each pair straddles a midpoint between multiples of 53: 26 and 27 sit either side of 26.5, 132
// and 133 of 132.5, and 238 and 239 of 238.5, with 239 going to 255.
TEST(KeyedEffects, PosterizeMapsChannelsToMultiplesOf53) {
  FakeHost host;
  host.main = MakeBitmap(2, 1, {MakeColor32(26, 27, 239), MakeColor32(132, 133, 238)});
  NamedEffect(host, "post");
  EXPECT_TRUE(SamePixels(host.main,
                         MakeBitmap(2, 1, {MakeColor32(0, 53, 255), MakeColor32(106, 159, 212)})));
}

// Both keys are refused with Error. The pixel, translucent alpha included, is read afterwards to
// show that neither call wrote to it.
TEST(KeyedEffects, UnknownKeysChangeNothing) {
  FakeHost host;
  host.main = MakeBitmap(1, 1, {0x80102030u});
  EXPECT_THROW(ToneEffect(host, "Color"), Error);
  EXPECT_THROW(NamedEffect(host, "blur"), Error);
  EXPECT_EQ(host.main.Row(0)[0], 0x80102030u);
}

// No seed is set, so only two properties are checked: every pixel keeps equal channels, and at
// least one pixel moves off the starting mid-gray.
TEST(KeyedEffects, MonoNoiseKeepsGrayGray) {
  FakeHost host;
  host.main = testing::Solid(16, 8, 0xFF808080u);
  ToneEffect(host, "mona");
  bool moved = false;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) {
      const Color32 c = host.main.Row(y)[x];
      EXPECT_TRUE(RedOf(c) == GreenOf(c) && GreenOf(c) == BlueOf(c));
      moved |= c != 0xFF808080u;
    }
  EXPECT_TRUE(moved);
}

// A flat 4x4 picture has nothing to sharpen. The 2x5 picture is only two columns wide, and it must
// be left as it was after the error.
TEST(SharpenEffect, KeepsAFlatPictureAndRefusesOneSmallerThan3x3) {
  FakeHost host;
  host.main = testing::Solid(4, 4, 0xFF3C7DC8u);
  SharpenEffect(host, 5);
  EXPECT_TRUE(SamePixels(host.main, testing::Solid(4, 4, 0xFF3C7DC8u)));
  host.main = testing::Solid(2, 5, 0x80808080u);
  try {
    SharpenEffect(host, 5);
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Bitmap must be at least 3x3");
  }
  EXPECT_TRUE(SamePixels(host.main, testing::Solid(2, 5, 0x80808080u)));
}

TEST(SharpenEffect, PushesAPeakUpTo255) {
  // 100 in a field of 50: 500 - 240 = 260, limited to 255.
  FakeHost host;
  host.main = testing::Solid(3, 3, 0xFF323232u);
  host.main.Row(1)[1] = 0xFF646464u;
  SharpenEffect(host, 5);
  EXPECT_EQ(host.main.Row(1)[1], 0xFFFFFFFFu);
  // The top-edge pixel above the peak is expected unchanged.
  EXPECT_EQ(host.main.Row(0)[1], 0xFF323232u);
}

// With defocus, count 2 means one pass at distance 2. Without defocus, count 3 means four passes
// at distance 3.
TEST(BlurEffect, IsOnePassWithDefocusAndCountPlusOnePassesAtThreeWithout) {
  const Bitmap32 photo = testing::Gradient(9, 8, 11);
  for (const bool defocus : {true, false}) {
    FakeHost host;
    host.main = photo;
    BlurEffect(host, defocus, defocus ? 2 : 3);
    Picture24 expected = ToPicture24(photo);
    const int passes = defocus ? 1 : 4;
    for (int i = 0; i < passes; ++i) Blur(expected, defocus ? 2 : 3);
    Bitmap32 expected32;
    FromPicture24(expected, expected32);
    EXPECT_TRUE(SamePixels(host.main, expected32)) << (defocus ? "defocus" : "repeated");
  }
}

TEST(ScaledBlur, CountsPassesByTheWidth) {
  struct Case {
    int width;
    int passes;                                        // Round(10 * width / 800) + 1
  } cases[] = {{400, 6}, {80, 2}, {200, 3}, {40, 1}};  // 2.5 and 0.5 round to even
  for (const Case& c : cases) {
    Bitmap32 b = testing::Gradient(c.width, 6, 5);
    // A transparent corner makes the comparison cover alpha too, since the expected picture passes
    // through the same 24-bit conversion both ways.
    b.Row(0)[0] = 0x00FFFFFFu;
    Picture24 expected = ToPicture24(b);
    for (int i = 0; i < c.passes; ++i) Blur(expected, 3);
    Bitmap32 expected32;
    FromPicture24(expected, expected32);
    ScaledBlur(b, 10);
    EXPECT_TRUE(SamePixels(b, expected32)) << "width " << c.width;
  }
}

}  // namespace
}  // namespace lumetta
