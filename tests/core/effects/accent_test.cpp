// The accent masks and their blend, on pictures whose "before" is black and
// whose "after" is gray, so that every pixel shows which one it came from.
#include "core/effects/accent.h"

#include <gtest/gtest.h>

#include "core/error.h"
#include "core/image/bitmap_ops.h"
#include "fake_host.h"

namespace lumetta {
namespace {

using testing::FakeHost;
using testing::Solid;

// Black before and grey after let each pixel show which side it came from, and white marks a
// border line.
constexpr Color32 kBefore = kOpaqueBlack, kAfter = 0xFF808080u, kLine = kOpaqueWhite;

TEST(Accent, MarginAndBorderLinesRoundHalvesToEven) {
  // The margin is size times the percent over 100, and the line count is size / 400. Each is
  // rounded half to even: 17.5 goes to 18, 10.5 to 10, 2.5 to 2 and 0.5 to 0.
  EXPECT_EQ(AccentMargin(1000, 7), 70);
  EXPECT_EQ(AccentMargin(250, 7), 18);  // 17.5
  EXPECT_EQ(AccentMargin(150, 7), 10);  // 10.5
  EXPECT_EQ(AccentMargin(1000, 35), 350);
  EXPECT_EQ(AccentBorderLines(1000), 2);  // 2.5
  EXPECT_EQ(AccentBorderLines(300), 1);   // 0.75
  EXPECT_EQ(AccentBorderLines(199), 0);
  EXPECT_EQ(AccentBorderLines(200), 0);  // 0.5
  EXPECT_EQ(AccentBorderLines(600), 2);  // 1.5
}

// The 1000 x 600 picture of the effect, accented; the margin is 70.
Bitmap32 Accented(AccentArea area, bool border, int w = 1000, int h = 600) {
  FakeHost host;
  host.main = Solid(w, h, kAfter);
  // The options are the area, the percent 7 and whether to draw border lines. BlendAccent writes
  // its result into host.main.
  BlendAccent(host, Solid(w, h, kBefore), {area, 7, border});
  return host.main;
}

struct Probe {
  int x, y;
  Color32 color;
};

void ExpectPixels(const Bitmap32& b, std::initializer_list<Probe> probes, const char* what) {
  for (const Probe& p : probes)
    EXPECT_EQ(b.Row(p.y)[p.x], p.color) << what << " at " << p.x << ", " << p.y;
}

TEST(Accent, OnlyCenterKeepsTheEffectInsideWithItsBoundaryLine) {
  const Bitmap32 b = Accented(AccentArea::kOnlyCenter, true);
  // Black rectangle: columns 70..929, rows 70..529; line j = 0 on its edge.
  ExpectPixels(b,
               {{69, 300, kBefore},
                {70, 300, kLine},
                {71, 300, kAfter},
                {928, 300, kAfter},
                {929, 300, kLine},
                {930, 300, kBefore},
                {500, 69, kBefore},
                {500, 70, kLine},
                {500, 529, kLine},
                {500, 530, kBefore},
                {68, 68, kBefore},
                {0, 0, kBefore}},
               "only center");
}

TEST(Accent, OnlyEdgesKeepsTheEffectOutsideWithTheOuterLines) {
  const Bitmap32 b = Accented(AccentArea::kOnlyEdges, true);
  // Lines j = 1, 2 lie outside the rectangle; j = 0 is on it and taken back.
  ExpectPixels(b,
               {{67, 300, kAfter},
                {68, 300, kLine},
                {69, 300, kLine},
                {70, 300, kBefore},
                {500, 300, kBefore},
                {929, 300, kBefore},
                {930, 300, kLine},
                {931, 300, kLine},
                {932, 300, kAfter},
                {500, 67, kAfter},
                {500, 68, kLine},
                {500, 531, kLine},
                {500, 532, kAfter},
                {0, 0, kAfter}},
               "only edges");
}

// Without lines, edges and center are exact complements at the rectangle edge: column 69 is
// outside and 70 inside.
TEST(Accent, WithoutBorderTheRectangleSplitsCleanly) {
  const Bitmap32 edges = Accented(AccentArea::kOnlyEdges, false);
  const Bitmap32 center = Accented(AccentArea::kOnlyCenter, false);
  ExpectPixels(edges, {{69, 300, kAfter}, {70, 300, kBefore}, {929, 529, kBefore}}, "edges");
  ExpectPixels(center, {{69, 300, kBefore}, {70, 300, kAfter}, {929, 529, kAfter}}, "center");
}

TEST(Accent, AMarginOfHalfTheHeightLeavesNoRectangle) {
  // 1000 x 100, margin 70: rows 70..29 are none, so the mask is all white.
  EXPECT_TRUE(testing::SamePixels(Accented(AccentArea::kOnlyCenter, true, 1000, 100),
                                  Solid(1000, 100, kBefore)));
  EXPECT_TRUE(testing::SamePixels(Accented(AccentArea::kOnlyEdges, false, 1000, 100),
                                  Solid(1000, 100, kAfter)));
}

TEST(Accent, RestoredPixelsComeBackOpaque) {
  FakeHost host;
  host.main = Solid(10, 10, kAfter);
  // A before colour with alpha 0x40 comes back as 0xFF102030, with its colour bytes unchanged.
  BlendAccent(host, Solid(10, 10, 0x40102030u), {AccentArea::kOnlyCenter, 7, false});
  EXPECT_EQ(host.main.Row(0)[0], 0xFF102030u);
}

// The straightforward rule: stretch the mask picture over the whole picture,
// invert it where the accent says, and draw the picture before the effect
// through it.
Bitmap32 ByTheRule(const Bitmap32& before, const Bitmap32& after, const Bitmap32& mask_picture,
                   bool inverted) {
  // The mask picture is stretched over the full size of the result, whatever its own size.
  Bitmap32 mask(after.Width(), after.Height());
  mask_picture.StretchOnto(mask, mask.BoundsRect());
  if (inverted) InvertColor(mask, mask);
  Bitmap32 over = before, result = after;
  // The mask's intensity becomes the alpha of the before picture, so white shows before and black
  // keeps after, as the all-white case above shows.
  SetAlphaFromIntensity(over, mask);
  over.draw_mode = DrawMode::dmBlend;
  over.DrawOnto(result, 0, 0);
  return result;
}

// The oval areas share one mask file and the top and bottom parts another, each pair differing
// only by inversion.
TEST(Accent, MaskPicturesBlendTheirOwnWay) {
  const struct {
    AccentArea area;
    const char* file;
    bool inverted;
  } cases[] = {{AccentArea::kOvalEdges, "Svet/IrisRound.jpg", false},
               {AccentArea::kOvalCenter, "Svet/IrisRound.jpg", true},
               {AccentArea::kTopPart, "Svet/02.jpg", true},
               {AccentArea::kBottomPart, "Svet/02.jpg", false}};
  const Bitmap32 before = testing::Gradient(31, 19, 5), after = testing::Gradient(31, 19, 140);
  const Bitmap32 mask = testing::Gradient(9, 6, 60);
  for (const auto& c : cases) {
    FakeHost host;
    // host.data maps a file name to the bitmap the fake loader returns for it.
    host.data[c.file] = mask;
    host.main = after;
    BlendAccent(host, before, {c.area, 7, true});
    EXPECT_TRUE(testing::SamePixels(host.main, ByTheRule(before, after, mask, c.inverted)))
        << c.file << (c.inverted ? " inverted" : "");
  }
}

// Without the mask in host.data, the loader's Error names the path, and host.main is left holding
// the effect.
TEST(Accent, AMissingMaskRaisesTheLoadersErrorAndLeavesTheEffect) {
  FakeHost host;
  host.main = Solid(4, 4, kAfter);
  try {
    BlendAccent(host, Solid(4, 4, kBefore), {AccentArea::kOvalCenter, 7, true});
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("Svet/IrisRound.jpg"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(testing::SamePixels(host.main, Solid(4, 4, kAfter)));
}

}  // namespace
}  // namespace lumetta
