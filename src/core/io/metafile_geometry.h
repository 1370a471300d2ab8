#pragma once

#include "core/io/metafile_scene.h"

namespace lumetta {

// The figures of the metafile drawing records as paths of lines and cubic
// curves, in the records' own (logical) coordinates, y pointing down.

struct BoxD {
  PointD a, b;  // two opposite corners, in any order
};

void AddRectangle(ScenePath& path, const BoxD& box);
void AddEllipse(ScenePath& path, const BoxD& box);
// `corner_w` and `corner_h`: the size of the ellipse that rounds the corners.
void AddRoundRect(ScenePath& path, const BoxD& box, double corner_w, double corner_h);

// The elliptic arc of `box` from where the ray from its centre to `start`
// meets it to where the ray to `end` does, counter-clockwise on the screen
// unless `clockwise`. Equal rays give the whole ellipse.
enum class ArcShape { kOpen, kChord, kPie };
struct ArcPoints {
  PointD first, last;  // where the arc begins and ends
};
ArcPoints EllipseArcPoints(const BoxD& box, PointD start, PointD end, bool clockwise);
// Appends the arc; kOpen and `connect` draw a line from the path's last point
// to the arc's start instead of starting a new figure there.
void AddArc(ScenePath& path, const BoxD& box, PointD start, PointD end, bool clockwise,
            ArcShape shape, bool connect);
// A circular arc from `start_degrees`, counter-clockwise for positive sweeps,
// joined by a line to the path's last point. Returns where it ends.
PointD AddAngleArc(ScenePath& path, PointD center, double radius, double start_degrees,
                   double sweep_degrees);

void MoveTo(ScenePath& path, PointD p);
void LineTo(ScenePath& path, PointD p);
void CubicTo(ScenePath& path, PointD c1, PointD c2, PointD p);
void Close(ScenePath& path);

}  // namespace lumetta
