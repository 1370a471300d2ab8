/*
 * Builds scene paths for rectangles, ellipses, rounded rectangles and arcs, drawing every curved
 * part as cubic Bézier pieces. Ellipse maps an angle to a point with y flipped, so positive angles
 * turn counter-clockwise on screen. The Add functions append ops and points to a ScenePath: a move
 * or line adds one point, a cubic adds three and a close adds none.
 */
#include "core/io/metafile_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumetta {
namespace {

constexpr double kPi = std::numbers::pi;

struct Ellipse {
  double cx, cy, rx, ry;
  explicit Ellipse(const BoxD& box)
      : cx((box.a.x + box.b.x) / 2),
        cy((box.a.y + box.b.y) / 2),
        rx(std::abs(box.b.x - box.a.x) / 2),
        ry(std::abs(box.b.y - box.a.y) / 2) {}
  Ellipse(double x, double y, double rx_, double ry_) : cx(x), cy(y), rx(rx_), ry(ry_) {}
  // The point at angle t, counter-clockwise on a screen whose y points down.
  PointD At(double t) const { return {cx + rx * std::cos(t), cy - ry * std::sin(t)}; }
  // The derivative of At with respect to t, scaled by k in AppendSweep to place the control
  // points.
  PointD Tangent(double t) const { return {-rx * std::sin(t), -ry * std::cos(t)}; }
  // The angle at which the ray from the centre towards p meets the ellipse.
  double AngleOf(PointD p) const {
    // Dividing by the radii gives the angle on the unit circle, so an off-ellipse point still
    // picks the point on its ray. A zero radius divides by 1 to avoid dividing by zero.
    const double dx = (p.x - cx) / (rx > 0 ? rx : 1), dy = (p.y - cy) / (ry > 0 ? ry : 1);
    return std::atan2(-dy, dx);
  }
};

// Cubic pieces of at most a quarter turn each (error below 0.03 % of the radius).
void AppendSweep(ScenePath& path, const Ellipse& e, double t0, double sweep) {
  // The epsilon keeps an exact quarter turn at one piece: a full turn gives 4 pieces, and a zero
  // sweep still gives 1.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (kPi / 2) - 1e-9)));
  const double step = sweep / pieces;
  // For a quarter-turn step, k = 4/3 * tan(pi/8) ≈ 0.5523 of the tangent length.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  for (int i = 0; i < pieces; ++i) {
    const double a = t0 + step * i, b = a + step;
    const PointD p0 = e.At(a), p3 = e.At(b), d0 = e.Tangent(a), d3 = e.Tangent(b);
    CubicTo(path, {p0.x + k * d0.x, p0.y + k * d0.y}, {p3.x - k * d3.x, p3.y - k * d3.y}, p3);
  }
}

// The sweep from `from` to `to` in the given direction, in (0, 2 pi].
double SweepBetween(double from, double to, bool clockwise) {
  double sweep = clockwise ? from - to : to - from;
  // fmod keeps the sign. Counter-clockwise from pi to pi/2 gives -pi/2, which becomes 3pi/2 below.
  // Equal angles give 0, which becomes a full turn.
  sweep = std::fmod(sweep, 2 * kPi);
  if (sweep <= 1e-12) sweep += 2 * kPi;
  return clockwise ? -sweep : sweep;
}

bool HasOpenFigure(const ScenePath& path) {
  // A figure stays open until a close op follows it.
  return !path.ops.empty() && path.ops.back() != PathOp::kClose;
}

}  // namespace

void MoveTo(ScenePath& path, PointD p) {
  path.ops.push_back(PathOp::kMoveTo);
  path.points.push_back(p);
}

void LineTo(ScenePath& path, PointD p) {
  path.ops.push_back(PathOp::kLineTo);
  path.points.push_back(p);
}

void CubicTo(ScenePath& path, PointD c1, PointD c2, PointD p) {
  path.ops.push_back(PathOp::kCubicTo);
  path.points.insert(path.points.end(), {c1, c2, p});
}

void Close(ScenePath& path) { path.ops.push_back(PathOp::kClose); }

void AddRectangle(ScenePath& path, const BoxD& box) {
  MoveTo(path, box.a);
  LineTo(path, {box.b.x, box.a.y});
  LineTo(path, box.b);
  LineTo(path, {box.a.x, box.b.y});
  Close(path);
}

void AddEllipse(ScenePath& path, const BoxD& box) {
  const Ellipse e(box);
  // Starts at angle 0, the rightmost point, and sweeps a full turn back to it.
  MoveTo(path, e.At(0));
  AppendSweep(path, e, 0, 2 * kPi);
  Close(path);
}

void AddRoundRect(ScenePath& path, const BoxD& box, double corner_w, double corner_h) {
  const double l = std::min(box.a.x, box.b.x), r = std::max(box.a.x, box.b.x);
  const double t = std::min(box.a.y, box.b.y), b = std::max(box.a.y, box.b.y);
  const double rx = std::min(std::abs(corner_w) / 2, (r - l) / 2);
  const double ry = std::min(std::abs(corner_h) / 2, (b - t) / 2);
  // Corners that are too small to round give a plain rectangle. Each corner radius is capped at
  // half the box's side.
  if (rx <= 0 || ry <= 0) return AddRectangle(path, {{l, t}, {r, b}});
  MoveTo(path, {l + rx, t});
  LineTo(path, {r - rx, t});
  // Negative sweeps run clockwise on screen, so this corner goes from the top edge at pi/2 to the
  // right edge at 0.
  AppendSweep(path, Ellipse(r - rx, t + ry, rx, ry), kPi / 2, -kPi / 2);
  LineTo(path, {r, b - ry});
  AppendSweep(path, Ellipse(r - rx, b - ry, rx, ry), 0, -kPi / 2);
  LineTo(path, {l + rx, b});
  AppendSweep(path, Ellipse(l + rx, b - ry, rx, ry), -kPi / 2, -kPi / 2);
  LineTo(path, {l, t + ry});
  AppendSweep(path, Ellipse(l + rx, t + ry, rx, ry), kPi, -kPi / 2);
  Close(path);
}

ArcPoints EllipseArcPoints(const BoxD& box, PointD start, PointD end, bool clockwise) {
  const Ellipse e(box);
  const double t0 = e.AngleOf(start);
  const double sweep = SweepBetween(t0, e.AngleOf(end), clockwise);
  // Takes the same angles as AddArc, so these are the points AddArc draws, on the ellipse rather
  // than the given start and end.
  return {e.At(t0), e.At(t0 + sweep)};
}

void AddArc(ScenePath& path, const BoxD& box, PointD start, PointD end, bool clockwise,
            ArcShape shape, bool connect) {
  const Ellipse e(box);
  const double t0 = e.AngleOf(start);
  const double sweep = SweepBetween(t0, e.AngleOf(end), clockwise);
  // A pie starts at the centre, so the close below returns to it. A chord's close joins the arc's
  // two ends.
  if (shape == ArcShape::kPie) {
    MoveTo(path, {e.cx, e.cy});
    LineTo(path, e.At(t0));
  } else if (connect && HasOpenFigure(path)) {
    LineTo(path, e.At(t0));
  } else {
    MoveTo(path, e.At(t0));
  }
  AppendSweep(path, e, t0, sweep);
  if (shape != ArcShape::kOpen) Close(path);
}

PointD AddAngleArc(ScenePath& path, PointD center, double radius, double start_degrees,
                   double sweep_degrees) {
  const Ellipse e(center.x, center.y, radius, radius);
  const double t0 = start_degrees * kPi / 180;
  // Beyond a full turn the arc only repeats itself.
  const double sweep = std::clamp(sweep_degrees, -360.0, 360.0) * kPi / 180;
  if (HasOpenFigure(path)) {
    LineTo(path, e.At(t0));
  } else {
    MoveTo(path, e.At(t0));
  }
  // A zero sweep adds no curve but still moves or draws to the start point, which is also
  // returned.
  if (sweep != 0) AppendSweep(path, e, t0, sweep);
  return e.At(t0 + sweep);
}

}  // namespace lumetta
