#include "core/io/metafile_geometry.h"

#include <gtest/gtest.h>

namespace lumetta {
namespace {

void ExpectNear(PointD a, PointD b) {
  EXPECT_NEAR(a.x, b.x, 1e-9) << "x";
  EXPECT_NEAR(a.y, b.y, 1e-9) << "y";
}

TEST(MetafileGeometryTest, ArcsRunCounterClockwiseOnScreenUnlessTold) {
  const BoxD box{{0, 0}, {100, 50}};
  // Rays to the east and to the north of the centre (50, 25): the arc meets
  // the ellipse at (100, 25) and (50, 0), whichever way it turns.
  const ArcPoints ccw = EllipseArcPoints(box, {200, 25}, {50, -300}, false);
  ExpectNear(ccw.first, {100, 25});
  ExpectNear(ccw.last, {50, 0});
  ScenePath quarter, three_quarters;
  AddArc(quarter, box, {200, 25}, {50, -300}, false, ArcShape::kOpen, false);
  AddArc(three_quarters, box, {200, 25}, {50, -300}, true, ArcShape::kOpen, false);
  EXPECT_EQ(quarter.ops, (std::vector<PathOp>{PathOp::kMoveTo, PathOp::kCubicTo}));
  EXPECT_EQ(three_quarters.ops.size(), 4u);  // a move and three quarter turns
  ExpectNear(three_quarters.points.back(), {50, 0});
  // The clockwise arc passes through the bottom, (50, 50), after its first quarter.
  ExpectNear(three_quarters.points[3], {50, 50});
}

TEST(MetafileGeometryTest, PiesChordsAndWholeEllipses) {
  const BoxD box{{0, 0}, {100, 100}};
  ScenePath pie;
  AddArc(pie, box, {100, 50}, {50, 0}, false, ArcShape::kPie, false);
  EXPECT_EQ(pie.ops, (std::vector<PathOp>{PathOp::kMoveTo, PathOp::kLineTo, PathOp::kCubicTo,
                                          PathOp::kClose}));
  ExpectNear(pie.points[0], {50, 50});
  // Equal rays: the whole ellipse, four quarter turns back to the start.
  ScenePath whole;
  AddArc(whole, box, {100, 50}, {100, 50}, false, ArcShape::kChord, false);
  EXPECT_EQ(whole.ops.size(), 6u);
  ExpectNear(whole.points.back(), {100, 50});
  // A rounded rectangle with corners larger than half its size is an ellipse's outline.
  ScenePath round;
  AddRoundRect(round, {{0, 0}, {40, 20}}, 100, 100);
  for (const PointD& p : round.points) {
    EXPECT_GE(p.x, -1e-9);
    EXPECT_LE(p.x, 40 + 1e-9);
    EXPECT_GE(p.y, -1e-9);
    EXPECT_LE(p.y, 20 + 1e-9);
  }
}

TEST(MetafileGeometryTest, AngleArcsJoinTheOpenFigureAndEndWhereTheySay) {
  ScenePath path;
  MoveTo(path, {0, 0});
  const PointD end = AddAngleArc(path, {50, 50}, 10, 0, 90);
  EXPECT_EQ(path.ops[1], PathOp::kLineTo);
  ExpectNear(path.points[1], {60, 50});
  ExpectNear(end, {50, 40});  // a quarter turn counter-clockwise: up on the screen
  // Sweeps past a full turn draw one turn.
  ScenePath many;
  AddAngleArc(many, {0, 0}, 1, 0, 36000);
  EXPECT_EQ(many.ops.size(), 5u);
}

}  // namespace
}  // namespace lumetta
