// The effect families: what each thumbnail does, to which picture, with
// which undo snapshot, and what a missing data file leaves behind.
#include <gtest/gtest.h>

#include "core/effects/brightness_contrast.h"
#include "core/effects/catalog.h"
#include "core/effects/effect_families.h"
#include "core/error.h"
#include "core/image/bitmap_ops.h"
#include "fake_host.h"

namespace lumetta {
namespace {

using testing::FakeHost;
using testing::Gradient;
using testing::MakeBitmap;
using testing::SamePixels;
using testing::Solid;

// A host with a main picture and a selected layer, both of which an effect
// could change.
FakeHost HostWithLayer() {
  FakeHost host;
  host.main = Gradient(12, 10, 1);
  host.layer = Gradient(6, 5, 77);
  // Clearing the alpha byte makes the layer's top-left pixel fully transparent, which the color
  // test checks is kept.
  host.layer->Row(0)[0] &= 0x00FFFFFFu;
  return host;
}

// The blend rule as the straightforward sequence of whole-bitmap steps:
// `over` gets alpha from the intensity of `mask` and is drawn onto `under`.
void DrawThroughMask(Bitmap32 over, const Bitmap32& mask, Bitmap32& under) {
  // Alpha comes from the mask's intensity, so white mask pixels let `over` replace `under` and
  // black ones leave `under` as it was.
  SetAlphaFromIntensity(over, mask);
  over.draw_mode = DrawMode::dmBlend;
  over.DrawOnto(under, 0, 0);
}

// A thumbnail's effect as the panel runs it: the snapshot its table row
// names, then the routine, with the preset color and the default light gauge.
void RunThumbnail(FakeHost& host, int category, int thumbnail) {
  // Every thumbnail gets the preset color of its own index and the gauge at 70, the panel's
  // default BridBar position.
  RunCatalogEffect(host, category, thumbnail, PresetColor(thumbnail), 70);
}

Bitmap32 Stretched(const Bitmap32& texture, int w, int h, StretchFilter filter) {
  // Stretches a copy of the texture over a whole w × h bitmap with the given filter, the way the
  // effects fit a data picture to their target.
  Bitmap32 t = texture, out(w, h);
  t.stretch_filter = filter;
  t.StretchOnto(out, out.BoundsRect());
  return out;
}

TEST(ColorEffect, TintsTheTargetRemembersTheColorAndBrightens) {
  FakeHost host;
  host.main = MakeBitmap(1, 1, {MakeColor32(10, 20, 31)});
  RunCatalogEffect(host, kColorCategory, 0, {0xFFFFFFFFu, 70}, 70);
  // Gray of the mean, 61 / 3 = 20, then 20 + 1400 div 255 = 25.
  EXPECT_EQ(host.main.Row(0)[0], MakeColor32(25, 25, 25));
  EXPECT_EQ(host.all_color, 0xFFFFFFFFu);
  ASSERT_TRUE(host.undo && host.undo->of_main);
  EXPECT_TRUE(SamePixels(host.undo->bitmap, MakeBitmap(1, 1, {MakeColor32(10, 20, 31)})));
}

TEST(ColorEffect, WithALayerSelectedChangesOnlyTheLayer) {
  FakeHost host = HostWithLayer();
  const Bitmap32 main = host.main, layer = *host.layer;
  // 0x00FF00 is green with red in the low byte, so the tinted layer has no red, while the
  // transparent pixel from HostWithLayer keeps alpha 0.
  RunCatalogEffect(host, kColorCategory, 0, {0x00FF00, 70}, 70);
  EXPECT_TRUE(SamePixels(host.main, main));
  ASSERT_TRUE(host.undo && !host.undo->of_main);
  EXPECT_TRUE(SamePixels(host.undo->bitmap, layer));
  EXPECT_EQ(AlphaOf(host.layer->Row(0)[0]), 0u);
  EXPECT_EQ(RedOf(host.layer->Row(2)[3]), 0u);  // a green tint
}

TEST(IlluminationEffect, WhiteLightEqualsBrighteningBy1Point7TimesTheGauge) {
  struct Case {
    int gauge, channel, lit;
  } cases[] = {{70, 200, 255}, {70, 100, 146}, {5, 200, 206}, {15, 200, 220}};
  for (const Case& c : cases) {
    FakeHost host;
    host.data["Svet/01.jpg"] = Solid(3, 2, kOpaqueWhite);
    host.main = MakeBitmap(2, 1, {MakeColor32(c.channel, 0, 0, 0x40), 0xFF000000u});
    IlluminationEffect(host, 0, c.gauge);
    EXPECT_EQ(host.main.Row(0)[0], MakeColor32(c.lit, 0, 0)) << "gauge " << c.gauge;
    // Black stays black because the brightening scales each channel by its own value.
    EXPECT_EQ(host.main.Row(0)[1], 0xFF000000u);
  }
}

TEST(IlluminationEffect, BlackLightLeavesThePicture) {
  FakeHost host;
  host.data["Svet/05.jpg"] = Solid(4, 4, kOpaqueBlack);
  host.main = Gradient(9, 7);
  // Even a semi-transparent pixel comes back unchanged, because a black mask gives the brightened
  // copy alpha 0.
  host.main.Row(3)[3] = 0x20FFFFFFu;
  const Bitmap32 before = host.main;
  IlluminationEffect(host, 4, 70);
  EXPECT_TRUE(SamePixels(host.main, before));
}

TEST(IlluminationEffect, BlendsABrightenedCopyThroughTheLight) {
  FakeHost host = HostWithLayer();
  host.main = Gradient(23, 37, 9);
  const Bitmap32 light = Gradient(5, 4, 100);
  host.data["Svet/15.jpg"] = light;  // thumbnail 13 lights with file 15
  const Bitmap32 layer = *host.layer;
  Bitmap32 expected = host.main, brightened = host.main;
  // 119 is 1.7 times the gauge of 70.
  AdjustBrightness(brightened, 119);
  DrawThroughMask(brightened, Stretched(light, 23, 37, StretchFilter::sfLinear), expected);
  RunThumbnail(host, kIlluminationCategory, 13);
  EXPECT_TRUE(SamePixels(host.main, expected));
  // Illumination works on the main picture and leaves the selected layer alone.
  EXPECT_TRUE(SamePixels(*host.layer, layer));
  EXPECT_TRUE(host.undo && host.undo->of_main);
}

TEST(IlluminationEffect, ReadsTheLightOfItsThumbnail) {
  const char* names[] = {"Svet/01.jpg", "Svet/02.jpg", "Svet/03.jpg", "Svet/04.jpg", "Svet/05.jpg",
                         "Svet/06.jpg", "Svet/07.jpg", "Svet/08.jpg", "Svet/09.jpg", "Svet/10.jpg",
                         "Svet/11.jpg", "Svet/12.jpg", "Svet/13.jpg", "Svet/15.jpg", "Svet/14.jpg"};
  // The table follows file numbers except at its end, where thumbnail 13 reads Svet/15.jpg and 14
  // reads Svet/14.jpg; indexes outside 0 to 14 give null.
  for (int i = 0; i < 15; ++i) EXPECT_STREQ(LightTextureName(i), names[i]);
  EXPECT_EQ(LightTextureName(15), nullptr);
  EXPECT_EQ(LightTextureName(-1), nullptr);
}

TEST(IlluminationEffect, AMissingLightRaisesTheLoadersErrorAfterTheSnapshot) {
  FakeHost host;
  host.main = Gradient(4, 4);
  const Bitmap32 before = host.main;
  try {
    RunThumbnail(host, kIlluminationCategory, 1);
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    // The error comes from the loader and names the missing light file.
    EXPECT_NE(std::string(e.what()).find("Svet/02.jpg"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(SamePixels(host.main, before));
  // The snapshot was recorded before the light was loaded, and it stays.
  ASSERT_TRUE(host.undo && host.undo->of_main);
}

TEST(TraditionalEffect, ToneThumbnailsChangeOnlyTheMainPicture) {
  struct Case {
    int thumbnail, out;
  } cases[] = {{9, 254}, {10, 146}, {11, 220}};
  for (const Case& c : cases) {
    FakeHost host = HostWithLayer();
    host.main = Solid(3, 3, MakeColor32(200, 200, 200));
    const Bitmap32 layer = *host.layer;
    RunThumbnail(host, kTraditionalCategory, c.thumbnail);
    EXPECT_TRUE(SamePixels(host.main, Solid(3, 3, MakeColor32(c.out, c.out, c.out))));
    EXPECT_TRUE(SamePixels(*host.layer, layer));
    EXPECT_TRUE(host.undo && host.undo->of_main) << EffectName(kTraditionalCategory, c.thumbnail);
  }
}

TEST(TraditionalEffect, SprayOnALayerKeepsItsTransparency) {
  FakeHost host = HostWithLayer();
  host.layer = Gradient(30, 20, 3);
  // The left half of the layer is made transparent; spraying must keep alpha 0 there and 255 on
  // the right.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 15; ++x) host.layer->Row(y)[x] &= 0x00FFFFFFu;
  const Bitmap32 main = host.main, layer = *host.layer;
  RunThumbnail(host, kTraditionalCategory, 0);
  EXPECT_TRUE(SamePixels(host.main, main));
  EXPECT_FALSE(SamePixels(*host.layer, layer));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x)
      ASSERT_EQ(AlphaOf(host.layer->Row(y)[x]), x < 15 ? 0u : 255u) << x << ", " << y;
  EXPECT_TRUE(host.undo && !host.undo->of_main);
}

TEST(TraditionalEffect, IndexesOutsideTheTableDoNothing) {
  // -1 is before every table, and 12 and 9 are one past the traditional or artistic and the
  // distortion tables, so no effect runs and no snapshot is recorded.
  for (const int i : {-1, 12}) {
    FakeHost host;
    host.main = Gradient(5, 5);
    RunThumbnail(host, kTraditionalCategory, i);
    RunThumbnail(host, kDistortionCategory, i == 12 ? 9 : i);
    RunThumbnail(host, kArtisticCategory, i);
    EXPECT_FALSE(host.undo);
    EXPECT_TRUE(SamePixels(host.main, Gradient(5, 5)));
  }
}

TEST(DistortionEffect, MosaicBlocksAreAHundredthOfTheWidth) {
  // 149 / 100 rounds to 1: no blocks. 150 / 100 = 1.5 rounds to 2.
  FakeHost narrow;
  narrow.main = Gradient(149, 3);
  RunThumbnail(narrow, kDistortionCategory, 7);
  EXPECT_TRUE(SamePixels(narrow.main, Gradient(149, 3)));
  FakeHost wide;
  wide.main = Gradient(150, 3);
  RunThumbnail(wide, kDistortionCategory, 7);
  const Bitmap32 source = Gradient(150, 3);
  // Blocks are 2 × 2 and each is filled from its top-left pixel: (1, 1) takes (0, 0), and column
  // 149 in row 2 takes (148, 2).
  EXPECT_EQ(wide.main.Row(1)[1], source.Row(0)[0]);
  EXPECT_EQ(wide.main.Row(2)[149], source.Row(2)[148]);
}

TEST(DistortionEffect, ZigzagOnOneRowFailsAndLeavesThePicture) {
  FakeHost host;
  host.main = Gradient(5, 1);
  // Zigzag throws on a one-row picture after its snapshot, leaving the pixels as they were.
  EXPECT_THROW(RunThumbnail(host, kDistortionCategory, 8), Error);
  EXPECT_TRUE(SamePixels(host.main, Gradient(5, 1)));
  EXPECT_TRUE(host.undo && host.undo->of_main);
}

TEST(DistortionEffect, WorksOnTheMainPictureWhenALayerIsSelected) {
  // Thumbnails 0 to 8 cover the whole distortion table, and each must change and snapshot the main
  // picture even with a layer selected.
  for (int i = 0; i <= 8; ++i) {
    FakeHost host = HostWithLayer();
    host.main = Gradient(300, 30, 4);  // wide enough for mosaic blocks of 3
    const Bitmap32 main = host.main, layer = *host.layer;
    RunThumbnail(host, kDistortionCategory, i);
    EXPECT_FALSE(SamePixels(host.main, main)) << EffectName(kDistortionCategory, i);
    EXPECT_TRUE(SamePixels(*host.layer, layer)) << EffectName(kDistortionCategory, i);
    ASSERT_TRUE(host.undo && host.undo->of_main);
    EXPECT_TRUE(SamePixels(host.undo->bitmap, main));
  }
}

TEST(ArtisticEffect, ReadsTheDataFileOfItsThumbnail) {
  const char* names[] = {"Plasma/04.bmp",  "Plasma/05.bmp",   "Masks/M12.png",   "Plasma/002.jpg",
                         "Plasma/06.jpg",  "Plasma/03.jpg",   "Plasma/01.jpg",   "Plasma/05.jpg",
                         "Plasma/007.jpg", "Plasma/s001.jpg", "Plasma/s002.jpg", "Plasma/s003.jpg"};
  // No data file is served, so each thumbnail throws at its first load, which shows which file it
  // reads and that the snapshot came before.
  for (int i = 0; i < 12; ++i) {
    FakeHost host;
    host.main = Gradient(6, 6);
    EXPECT_THROW(RunThumbnail(host, kArtisticCategory, i), Error);
    ASSERT_EQ(host.loaded.size(), 1u);
    EXPECT_EQ(host.loaded[0], names[i]) << EffectName(kArtisticCategory, i);
    EXPECT_TRUE(host.undo && host.undo->of_main);
  }
}

TEST(ArtisticEffect, DisplacementByAMapOfBlueZeroMovesEveryPixelUpByFive) {
  FakeHost host;
  host.main = Gradient(3, 8, 2);
  // With blue 0 each pixel takes the one five rows below it; in 8 rows, rows 3 to 7 would read
  // past the bottom and become white.
  host.data["Plasma/04.bmp"] = Solid(2, 2, 0xFFFFFF00u);  // blue 0: angle 0, offset (0, 5)
  const Bitmap32 source = host.main;
  RunThumbnail(host, kArtisticCategory, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(host.main.Row(y)[x], y < 3 ? source.Row(y + 5)[x] : kOpaqueWhite) << x << ", " << y;
}

TEST(PlasmaOverlay, BrightPlasmaLightsAndDarkLeaves) {
  FakeHost host;
  host.main = Gradient(23, 37, 3);
  // A fully transparent pixel, to show that the white plasma makes it opaque white too.
  host.main.Row(5)[5] = 0x00123456u;
  const Bitmap32 before = host.main;
  const Bitmap32 plasma = Gradient(6, 5, 200);
  host.data["Plasma/03.jpg"] = plasma;
  host.data["Plasma/01.jpg"] = Solid(2, 2, kOpaqueWhite);
  host.data["Plasma/05.jpg"] = Solid(2, 2, kOpaqueBlack);
  // Number 3 is served black and leaves the picture, 2 is served white and whitens all of it, and
  // 1 is the gradient drawn through itself after a linear stretch.
  PlasmaOverlay(host, host.main, 3);
  EXPECT_TRUE(SamePixels(host.main, before));
  PlasmaOverlay(host, host.main, 2);
  EXPECT_TRUE(SamePixels(host.main, Solid(23, 37, kOpaqueWhite)));
  host.main = before;
  Bitmap32 expected = before;
  const Bitmap32 stretched = Stretched(plasma, 23, 37, StretchFilter::sfLinear);
  DrawThroughMask(stretched, stretched, expected);
  PlasmaOverlay(host, host.main, 1);
  EXPECT_TRUE(SamePixels(host.main, expected));
}

TEST(TintedVignette, TonesBrightensAndFadesToBlackWhereTheMaskIsDark) {
  FakeHost host;
  host.main = Solid(4, 3, kOpaqueWhite);
  host.all_color = 0x123456;
  host.data["Masks/M12.png"] = Solid(2, 2, kOpaqueWhite);
  RunThumbnail(host, kArtisticCategory, 2);
  // Sepia on white, then + 150 / 255: 200 + 117, 191 + 112, 119 + 70.
  EXPECT_TRUE(SamePixels(host.main, Solid(4, 3, MakeColor32(255, 255, 189))));
  // The effect sets the host color to sepia, whatever it held before.
  EXPECT_EQ(host.all_color, kSepiaColor);
  host.data["Masks/M12.png"] = Solid(2, 2, kOpaqueBlack);
  RunThumbnail(host, kArtisticCategory, 2);
  // With a black mask nothing of the toned picture shows and only the black backdrop is left.
  EXPECT_TRUE(SamePixels(host.main, Solid(4, 3, kOpaqueBlack)));
}

TEST(TintedVignette, FadesThroughAGrayMaskAndComesBackOpaque) {
  FakeHost host = HostWithLayer();
  host.main = Gradient(23, 37, 6);
  const Bitmap32 mask = Gradient(7, 9, 50), layer = *host.layer;
  host.data["Masks/M12.png"] = mask;
  // The toned, brightened picture drawn through the mask onto black.
  FakeHost toned;
  toned.main = host.main;
  toned.data["Masks/M12.png"] = Solid(1, 1, kOpaqueWhite);
  // A white mask lets the toned, brightened picture through unfaded, so toned.main is the picture
  // before masking.
  TintedVignette(toned);
  Bitmap32 expected(23, 37);
  expected.Clear(kOpaqueBlack);
  DrawThroughMask(toned.main, Stretched(mask, 23, 37, StretchFilter::sfNearest), expected);
  // The result is made opaque again after drawing through the gray mask.
  expected.ResetAlpha();
  RunThumbnail(host, kArtisticCategory, 2);
  EXPECT_TRUE(SamePixels(host.main, expected));
  EXPECT_TRUE(SamePixels(*host.layer, layer));
}

TEST(CatalogEffects, LeaveAnEmptyPictureAlone) {
  // Every thumbnail runs on a zero-sized main picture with all data files served, and none may
  // throw or give the picture a size.
  for (int c = 0; c < static_cast<int>(kEffectCategories.size()); ++c)
    for (int i = 0; i < kEffectCategories[static_cast<std::size_t>(c)].thumbnails; ++i) {
      FakeHost host;
      for (const char* name : {"Plasma/04.bmp", "Plasma/05.bmp", "Masks/M12.png"})
        host.data[name] = Gradient(4, 3);
      for (int n = 1; n <= 9; ++n) host.data[PlasmaTextureName(n)] = Gradient(4, 3);
      for (int t = 0; t < 15; ++t) host.data[LightTextureName(t)] = Gradient(4, 3);
      EXPECT_NO_THROW(RunThumbnail(host, c, i)) << EffectName(c, i);
      EXPECT_TRUE(host.main.Empty());
    }
}

}  // namespace
}  // namespace lumetta
