/*
 * Tests the layout helpers of print preview. PresetRect places a composite on a page by preset.
 * ShownSize turns a span of page pixels into a length in a unit. PreviewScale and PagePicture give
 * the scaled, framed preview page. FitZoom sizes the page to the view. MakePrintPiece cuts the
 * placed composite into the bitmap and corner that get printed. All positions are page pixels.
 */
#include "core/print/print_layout.h"

#include <gtest/gtest.h>

#include "core/document/document_fixtures.h"
#include "core/error.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::NearRect;

TEST(PrintLayoutTest, PresetsPlaceTheCompositeOnThePage) {
  // The expected rects leave a 100-pixel margin on every side, so Fit and Fill work inside a
  // 4600-wide area.
  const PageSize portrait{4800, 6600}, landscape{6600, 4800};
  // 1000 / 800 = 1.25 >= 4800 / 6600: the width is 4600, the height 4600 / 1.25.
  EXPECT_TRUE(
      NearRect(PresetRect(SizePreset::kFit, 1000, 800, portrait, {}), {100, 100, 4700, 3780}));
  // 0.8 < 6600 / 4800: the height is 4600, the width 4600 * 0.8.
  EXPECT_TRUE(
      NearRect(PresetRect(SizePreset::kFit, 800, 1000, landscape, {}), {100, 100, 3780, 4700}));
  // Fill drops the proportions: the 1000 x 800 composite covers the whole inner area of 4600 x
  // 6400.
  EXPECT_TRUE(
      NearRect(PresetRect(SizePreset::kFill, 1000, 800, portrait, {}), {100, 100, 4700, 6500}));
  // Actual keeps the pixel size and centres it on the given point. Half of 401 is 200.5, so an odd
  // height leaves half-pixel edges at 3099.5 and 3500.5.
  EXPECT_TRUE(NearRect(PresetRect(SizePreset::kActual, 600, 401, portrait, {2400, 3300}),
                       {2100, 3099.5, 2700, 3500.5}));
}

// The span between the edges is cut to whole pixels and divided by pixels per unit. 600 pixels
// give 2.647 cm, so a centimetre is about 226.67 pixels. Edge order does not matter: (3500, 3100)
// gives 400 pixels.
TEST(PrintLayoutTest, SizeBoxesShowWholePixelsInTheUnit) {
  EXPECT_NEAR(ShownSize(2100, 2700, kPixelsPerCm), 2.647, 0.001);
  EXPECT_NEAR(ShownSize(3100, 3500, kPixelsPerCm), 1.765, 0.001);
  EXPECT_NEAR(ShownSize(2100, 2700, kPixelsPerInch), 1.042, 0.001);
  EXPECT_NEAR(ShownSize(3500, 3100, kPixelsPerInch), 0.695, 0.001);
  // 226.4 is truncated to 226 before the division.
  EXPECT_DOUBLE_EQ(ShownSize(0, 226.4f, kPixelsPerCm), 226 / kPixelsPerCm);
}

TEST(PrintLayoutTest, ThePreviewPageIsAPowerOfTwoSmallerWithItsFrame) {
  EXPECT_DOUBLE_EQ(PreviewScale({4800, 6600}), 0.25);
  EXPECT_DOUBLE_EQ(PreviewScale({2048, 1000}), 1);
  // Along row 400 at scale 1: fully transparent up to x = 99, then a 20-pixel black frame from
  // 100. White paper runs from 120 to 879, black starts again at 880, and it is transparent at
  // 900.
  const Bitmap32 page = PagePicture({1000, 800}, 1);
  EXPECT_EQ(page.Width(), 1000);
  EXPECT_EQ(page.Pixel(99, 400), 0x00FFFFFFu);
  EXPECT_EQ(page.Pixel(100, 400), kOpaqueBlack);
  EXPECT_EQ(page.Pixel(119, 400), kOpaqueBlack);
  EXPECT_EQ(page.Pixel(120, 400), kOpaqueWhite);
  EXPECT_EQ(page.Pixel(879, 400), kOpaqueWhite);
  EXPECT_EQ(page.Pixel(880, 400), kOpaqueBlack);
  EXPECT_EQ(page.Pixel(900, 400), 0x00FFFFFFu);
  // At 0.25 both the picture size and the frame positions scale, so page pixel 100 lands on 25 and
  // 120 on 30.
  const Bitmap32 small = PagePicture({4800, 6600}, 0.25);
  EXPECT_EQ(small.Width(), 1200);
  EXPECT_EQ(small.Height(), 1650);
  EXPECT_EQ(small.Pixel(25, 100), kOpaqueBlack);  // page pixel 100
  EXPECT_EQ(small.Pixel(30, 100), kOpaqueWhite);  // page pixel 120
}

TEST(PrintLayoutTest, FitZoomLeavesAFifthOfRoom) {
  // 4800 / 6600 < 460 / 520: the height decides.
  EXPECT_DOUBLE_EQ(FitZoom({4800, 6600}, 460, 520), 520.0 / 6600 / 1.2);
  // A landscape page is wider than the room's 460 / 520 shape, so here the width decides.
  EXPECT_DOUBLE_EQ(FitZoom({6600, 4800}, 460, 520), 460.0 / 6600 / 1.2);
}

TEST(PrintLayoutTest, ThePrintedPictureIsStretchedOntoPaperWhiteAndCutToThePage) {
  const Bitmap32 composite = testing::MakeBitmap(2, 2,
                                                 {0xFF0000FFu, 0x00000000u,  //
                                                  0xFF00FF00u, 0x80FF0000u});
  // The 2 x 2 composite is stretched onto a 4 x 4 rect, so each source pixel becomes a 2 x 2
  // block. The transparent pixel prints as opaque white, and the half-transparent one as its blend
  // with white.
  PrintPiece piece = MakePrintPiece(composite, {10, 20, 14, 24}, {100, 100});
  EXPECT_EQ(piece.x, 10);
  EXPECT_EQ(piece.y, 20);
  EXPECT_TRUE(testing::SamePixels(
      piece.picture, testing::MakeBitmap(4, 4,
                                         {0xFF0000FFu, 0xFF0000FFu, kOpaqueWhite, kOpaqueWhite,  //
                                          0xFF0000FFu, 0xFF0000FFu, kOpaqueWhite, kOpaqueWhite,  //
                                          0xFF00FF00u, 0xFF00FF00u, 0xFFFF8080u, 0xFFFF8080u,    //
                                          0xFF00FF00u, 0xFF00FF00u, 0xFFFF8080u, 0xFFFF8080u})));
  // Half off the page: only the part on it, placed at the page's corner.
  piece = MakePrintPiece(composite, {-2, -2, 2, 2}, {100, 100});
  // The bottom-right source block covers page pixels 0 to 2 in both directions, so only the
  // blended pixel remains.
  EXPECT_EQ(piece.x, 0);
  EXPECT_TRUE(testing::SamePixels(
      piece.picture,
      testing::MakeBitmap(2, 2, {0xFFFF8080u, 0xFFFF8080u, 0xFFFF8080u, 0xFFFF8080u})));
  // A size far beyond the page costs no more than the page.
  piece = MakePrintPiece(composite, {0, 0, 6.8e6f, 6.8e6f}, {100, 50});
  // The 6.8e6 square is clipped to the 100 x 50 page before any pixels are made.
  EXPECT_EQ(piece.picture.Width(), 100);
  EXPECT_EQ(piece.picture.Height(), 50);
  // Each case throws: a width under one whole pixel, a rect that starts at the page's right edge,
  // and an empty composite.
  EXPECT_THROW(MakePrintPiece(composite, {10, 10, 10.4f, 50}, {100, 100}), Error);
  EXPECT_THROW(MakePrintPiece(composite, {100, 0, 120, 20}, {100, 100}), Error);
  EXPECT_THROW(MakePrintPiece(Bitmap32(), {0, 0, 20, 20}, {100, 100}), Error);
}

}  // namespace
}  // namespace lumetta
