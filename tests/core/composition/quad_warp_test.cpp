// The composition templates: where each puts the picture's corners, and the
// picture drawn in that perspective.
#include "core/composition/quad_warp.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/error.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

Point2 Apply(const Matrix3& t, double x, double y) {
  const auto& m = t.m;
  const double w = m[2][0] * x + m[2][1] * y + m[2][2];
  return {(m[0][0] * x + m[0][1] * y + m[0][2]) / w, (m[1][0] * x + m[1][1] * y + m[1][2]) / w};
}

// Twice the signed area of p, a, b: zero when p lies on the line a-b.
double Cross(Point2 a, Point2 b, Point2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

TEST(PerspectiveTemplatesTest, WorkedCornersOfTemplatesZeroAndSeven) {
  const auto c0 = TemplateCorners(0, 1000, 800);
  const Point2 expected0[] = {{150, 100}, {850, 100}, {970, 700}, {30, 700}};
  const auto c7 = TemplateCorners(7, 1000, 800);
  // 0.02 H = 16 across, 0.3 W = 300, 0.15 W = 150, 0.25 H = 200.
  const Point2 expected7[] = {{16, 16}, {984, 80}, {700, 784}, {150, 600}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(c0[i].x, expected0[i].x, 1e-9);
    EXPECT_NEAR(c0[i].y, expected0[i].y, 1e-9);
    EXPECT_NEAR(c7[i].x, expected7[i].x, 1e-9);
    EXPECT_NEAR(c7[i].y, expected7[i].y, 1e-9);
  }
  EXPECT_THROW(TemplateCorners(8, 10, 10), Error);
  EXPECT_THROW(TemplateCorners(-1, 10, 10), Error);
}

// Corners land exactly and the edges' midpoints stay on the edges, which a
// bilinear warp would also give; the centre of the rectangle going to the
// crossing of the diagonals is what only a true perspective does.
TEST(PerspectiveTemplatesTest, EveryTemplateIsATruePerspective) {
  constexpr int W = 640, H = 480;
  for (int t = 0; t < kTemplateCount; ++t) {
    SCOPED_TRACE(t);
    const auto c = TemplateCorners(t, W, H);
    const Point2 quad[4] = {c[0], c[1], c[2], c[3]};
    const Matrix3 map = Matrix3::RectToQuad(W, H, quad);
    const Point2 corners[4] = {{0, 0}, {W, 0}, {W, H}, {0, H}};
    for (int i = 0; i < 4; ++i) {
      const Point2 p = Apply(map, corners[i].x, corners[i].y);
      EXPECT_NEAR(p.x, c[i].x, 1e-6);
      EXPECT_NEAR(p.y, c[i].y, 1e-6);
      const Point2 mid = Apply(map, (corners[i].x + corners[(i + 1) % 4].x) / 2,
                               (corners[i].y + corners[(i + 1) % 4].y) / 2);
      EXPECT_NEAR(Cross(c[i], c[(i + 1) % 4], mid), 0, 1e-6);
    }
    const Point2 centre = Apply(map, W / 2.0, H / 2.0);
    EXPECT_NEAR(Cross(c[0], c[2], centre), 0, 1e-6);
    EXPECT_NEAR(Cross(c[1], c[3], centre), 0, 1e-6);
  }
}

TEST(PerspectiveTemplatesTest, ThePictureFillsTheQuadOnTransparentWhite) {
  constexpr int W = 200, H = 160;
  constexpr Color32 kRed = 0xFFFF0000u, kTransparentWhite = 0x00FFFFFFu;
  const Bitmap32 picture = testing::Solid(W, H, kRed);
  for (int t = 0; t < kTemplateCount; ++t) {
    SCOPED_TRACE(t);
    const Bitmap32 composed = PerspectiveComposed(picture, t);
    ASSERT_EQ(composed.Width(), W);
    ASSERT_EQ(composed.Height(), H);
    const auto c = TemplateCorners(t, W, H);
    // Inside, a little way in from each corner towards the centre: the photo.
    const double cx = (c[0].x + c[1].x + c[2].x + c[3].x) / 4;
    const double cy = (c[0].y + c[1].y + c[2].y + c[3].y) / 4;
    EXPECT_EQ(composed.Pixel(int(cx), int(cy)), kRed);
    for (const Point2& p : c) {
      const int x = int(p.x + (cx - p.x) * 0.1), y = int(p.y + (cy - p.y) * 0.1);
      EXPECT_EQ(composed.Pixel(x, y), kRed) << x << "," << y;
    }
  }
  // Outside the quad of template 0: its top corners stand in from the sides.
  const Bitmap32 composed = PerspectiveComposed(picture, 0);
  EXPECT_EQ(composed.Pixel(0, 0), kTransparentWhite);
  EXPECT_EQ(composed.Pixel(W - 1, 5), kTransparentWhite);
  EXPECT_EQ(composed.Pixel(W / 2, 5), kTransparentWhite);  // above the top edge at 0.1 W = 20
}

}  // namespace
}  // namespace lumetta
