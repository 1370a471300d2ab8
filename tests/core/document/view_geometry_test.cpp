/*
 * Tests ViewGeometry, which places a picture in a 640 x 480 client at a given scale and maps
 * points between control and picture coordinates. Each axis is centred where the scaled picture is
 * smaller than the client and scrolled where it is larger. RoundRect's half-to-even rounding and
 * clamping are checked too.
 */
#include "core/document/view_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumetta {
namespace {

TEST(ViewGeometryTest, CentresASmallPictureAndMapsControlToPicture) {
  Bitmap32 picture(200, 100);
  ViewGeometry view(picture);
  view.SetScale(2);
  // Drawn 400 x 200 inside 640 x 480.
  EXPECT_EQ(view.PictureRect(), (Rect{120, 140, 520, 340}));
  // Control (320, 240) minus the top-left (120, 140), divided by 2, is picture (100, 50); picture
  // (10, 5) maps back to 120 + 20 and 140 + 10.
  const PointF p = view.Mapping().ToPicture({320, 240});
  EXPECT_EQ(p.x, 100);
  EXPECT_EQ(p.y, 50);
  const PointF c = view.Mapping().ToControl({10, 5});
  EXPECT_EQ(c.x, 140);
  EXPECT_EQ(c.y, 150);
}

TEST(ViewGeometryTest, ZoomingKeepsThePictureCentreAndScrollsWhereThePictureIsLarger) {
  Bitmap32 picture(200, 100);
  ViewGeometry view(picture);
  view.SetScale(4);
  // 800 wide: scrolled so that picture x 100 stays at control x 320 (scroll 80);
  // 400 high: still centred (top 40).
  EXPECT_EQ(view.ScrollX(), 80);
  // The maximum scroll is 800 - 640 = 160, and the drawn rect runs from -80 to 720.
  EXPECT_EQ(view.MaxScrollX(), 160);
  EXPECT_EQ(view.PictureRect(), (Rect{-80, 40, 720, 440}));
  // Control (0, 0) is (0 + 80) / 4 = 20 across and (0 - 40) / 4 = -10 down.
  const PointF p = view.Mapping().ToPicture({0, 0});
  EXPECT_EQ(p.x, 20);
  EXPECT_EQ(p.y, -10);
  // ScrollTo clamps x to 0..160 and y to 0 on the centred axis.
  view.ScrollTo(1000, -5);
  EXPECT_EQ(view.ScrollX(), 160);
  EXPECT_EQ(view.ScrollY(), 0);
}

TEST(ViewGeometryTest, AShrunkenPictureClampsTheScroll) {
  Bitmap32 picture(2000, 1000);
  ViewGeometry view(picture);
  view.ScrollTo(1000, 400);
  EXPECT_EQ(view.ScrollX(), 1000);
  // Resizing the picture clamps the scroll to the new maximum without a ScrollTo call: 700 - 640 =
  // 60 and 500 - 480 = 20.
  picture.SetSize(700, 500);
  EXPECT_EQ(view.ScrollX(), 60);
  EXPECT_EQ(view.ScrollY(), 20);
}

TEST(ViewGeometryTest, RoundRectRoundsEachEdgeHalfToEvenAndStaysInRange) {
  EXPECT_EQ(RoundRect({0.5f, 1.5f, 2.5f, 3.49f}), (Rect{0, 2, 2, 3}));
  // NaN becomes 0, and huge values are clamped to plus or minus 2^28.
  const Rect absurd = RoundRect({std::nanf(""), -1e30f, 1e30f, 2.5f});
  EXPECT_EQ(absurd, (Rect{0, -(1 << 28), 1 << 28, 2}));
}

}  // namespace
}  // namespace lumetta
