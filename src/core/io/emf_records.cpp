/*
 * Dispatches one EMF drawing record to the GdiPlayer. Shapes, paths, clipping, coordinate mapping
 * and device-context settings are handled here, and every other type goes on to
 * PlayEmfObjectRecord. Each handler reads the parameters in file order from a reader placed past
 * the 8-byte head. Most records map onto a single player call, while simple settings are written
 * straight into the player's DcState. The 16-bit point variants share handlers with their 32-bit
 * forms through the small flag.
 */
#include "core/io/emf_records.h"

#include <cmath>

#include "core/io/metafile_records.h"

namespace lumetta {
namespace {

// Unnamed values follow on by one, so kPolyline is 4 and kRestoreDc is 34; 85 to 89 mirror 2 to 6
// at an offset of 83.
enum EmfRecord : std::uint32_t {
  kPolyBezier = 2,
  kPolygon,
  kPolyline,
  kPolyBezierTo,
  kPolylineTo,
  kPolyPolyline,
  kPolyPolygon,
  kSetWindowExtEx,
  kSetWindowOrgEx,
  kSetViewportExtEx,
  kSetViewportOrgEx,
  kSetPixelV = 15,
  kSetMapMode = 17,
  kSetBkMode,
  kSetPolyFillMode,
  kSetTextAlign = 22,
  kSetTextColor = 24,
  kSetBkColor,
  kMoveToEx = 27,
  kExcludeClipRect = 29,
  kIntersectClipRect,
  kScaleViewportExtEx,
  kScaleWindowExtEx,
  kSaveDc,
  kRestoreDc,
  kSetWorldTransform,
  kModifyWorldTransform,
  kAngleArc = 41,
  kEllipse,
  kRectangle,
  kRoundRect,
  kArc,
  kChord,
  kPie,
  kLineTo = 54,
  kArcTo,
  kPolyDraw,
  kSetArcDirection,
  kBeginPath = 59,
  kEndPath,
  kCloseFigure,
  kFillPath,
  kStrokeAndFillPath,
  kStrokePath,
  kSelectClipPath = 67,
  kAbortPath,
  kExtSelectClipRgn = 75,
  kPolyBezier16 = 85,
  kPolygon16,
  kPolyline16,
  kPolyBezierTo16,
  kPolylineTo16,
  kPolyPolyline16,
  kPolyPolygon16,
  kPolyDraw16,
};

void PlayPolyPoly(GdiPlayer& player, ByteReader& r, bool small, bool polygon) {
  r.Skip(16);  // bounds
  const std::uint32_t polys = r.U32();
  const std::uint32_t total = r.U32();
  // Each count takes 4 bytes, so an impossible polygon count is rejected before the vector is
  // allocated.
  if (polys > r.Remaining() / 4) ThrowDamaged(r.Name(), kRecordTooShort);
  std::vector<std::uint32_t> counts(polys);
  // A 64-bit sum cannot wrap around and falsely match total.
  std::uint64_t sum = 0;
  for (std::uint32_t& c : counts) {
    c = r.U32();
    sum += c;
  }
  // For example, counts of 3 and 4 with a total of 8 throw.
  if (sum != total) ThrowDamaged(r.Name(), "a drawing record's point counts do not add up");
  const std::vector<PointD> points = ReadPoints(r, total, small);
  if (polygon) {
    player.PolyPolygon(points, counts);
  } else {
    player.PolyPolyline(points, counts);
  }
}

void PlayPoly(GdiPlayer& player, ByteReader& r, std::uint32_t type, bool small) {
  r.Skip(16);  // bounds
  // The point count is read inline, just before the points.
  const std::vector<PointD> points = ReadPoints(r, r.U32(), small);
  switch (type) {
    case kPolyBezier:
      return player.PolyBezier(points);
    case kPolygon:
      return player.Polygon(points);
    case kPolyline:
      return player.Polyline(points);
    case kPolyBezierTo:
      return player.PolyBezierTo(points);
    default:
      // Only kPolylineTo reaches the default, since PlayEmfRecord sends these five types alone.
      return player.PolylineTo(points);
  }
}

void PlayPolyDraw(GdiPlayer& player, ByteReader& r, bool small) {
  r.Skip(16);
  const std::uint32_t count = r.U32();
  const std::vector<PointD> points = ReadPoints(r, count, small);
  // The points are followed by one type byte per point.
  const ByteSpan types = r.Bytes(count);
  player.PolyDraw(points, std::vector<std::uint8_t>(types.begin(), types.end()));
}

// The six floats come in the order m11, m12, m21, m22, dx, dy.
Affine ReadXform(ByteReader& r) {
  Affine m;
  m.m11 = r.F32();
  m.m12 = r.F32();
  m.m21 = r.F32();
  m.m22 = r.F32();
  m.dx = r.F32();
  m.dy = r.F32();
  return m;
}

void PlayClipRegion(GdiPlayer& player, ByteReader& r) {
  const std::uint32_t data_size = r.U32();
  const int mode = static_cast<int>(r.U32());
  std::vector<BoxD> rects;
  // The region data starts with a 32-byte header; smaller data leaves the rectangle list empty,
  // and it is still applied with the mode.
  if (data_size >= 32) {
    r.Skip(8);  // header size, type
    const std::uint32_t count = r.U32();
    r.Skip(4 + 16);  // size, bounds
    // The count must fit both the declared data size and the bytes left, so a data_size of 64
    // allows at most two rectangles.
    if (count > (data_size - 32) / 16 || count > r.Remaining() / 16) {
      ThrowDamaged(r.Name(), kRecordTooShort);
    }
    rects.resize(count);
    for (BoxD& box : rects) box = ReadRectL(r);
  }
  player.SelectClipRegion(rects, mode);
}

void PlayArc(GdiPlayer& player, ByteReader& r, std::uint32_t type) {
  const BoxD box = ReadRectL(r);
  const PointD start = ReadPointL(r);
  const PointD end = ReadPointL(r);
  switch (type) {
    case kArc:
      return player.Arc(box, start, end, ArcShape::kOpen);
    case kChord:
      return player.Arc(box, start, end, ArcShape::kChord);
    case kPie:
      return player.Arc(box, start, end, ArcShape::kPie);
    default:
      // Only kArcTo reaches the default, since PlayEmfRecord sends these four types alone.
      return player.ArcTo(box, start, end);
  }
}

void PlayAngleArc(GdiPlayer& player, ByteReader& r) {
  const PointD center = ReadPointL(r);
  const double radius = r.U32();
  const double start = r.F32(), sweep = r.F32();
  // A record with an infinite or NaN angle is dropped.
  if (std::isfinite(start) && std::isfinite(sweep)) player.AngleArc(center, radius, start, sweep);
}

}  // namespace

void PlayEmfRecord(GdiPlayer& player, std::uint32_t type, ByteSpan record,
                   const DecodeLimits& limits) {
  ByteReader r(record, player.Name(), kRecordTooShort);
  r.Skip(8);
  DcState& dc = player.State();
  switch (type) {
    case kPolyBezier:
    case kPolygon:
    case kPolyline:
    case kPolyBezierTo:
    case kPolylineTo:
      return PlayPoly(player, r, type, false);
    case kPolyBezier16:
    case kPolygon16:
    case kPolyline16:
    case kPolyBezierTo16:
    case kPolylineTo16:
      // The offset maps each 16-bit type onto its 32-bit form, for example kPolyline16 87 minus 83
      // gives kPolyline 4.
      return PlayPoly(player, r, type - (kPolyBezier16 - kPolyBezier), true);
    case kPolyPolyline:
      return PlayPolyPoly(player, r, false, false);
    case kPolyPolygon:
      return PlayPolyPoly(player, r, false, true);
    case kPolyPolyline16:
      return PlayPolyPoly(player, r, true, false);
    case kPolyPolygon16:
      return PlayPolyPoly(player, r, true, true);
    case kPolyDraw:
      return PlayPolyDraw(player, r, false);
    case kPolyDraw16:
      return PlayPolyDraw(player, r, true);
    case kSetWindowExtEx:
      return player.SetWindowExt(ReadPointL(r));
    case kSetWindowOrgEx:
      return player.SetWindowOrg(ReadPointL(r));
    case kSetViewportExtEx:
      return player.SetViewportExt(ReadPointL(r));
    case kSetViewportOrgEx:
      return player.SetViewportOrg(ReadPointL(r));
    case kScaleViewportExtEx:
    case kScaleWindowExtEx: {
      const double xn = r.I32(), xd = r.I32(), yn = r.I32(), yd = r.I32();
      if (type == kScaleWindowExtEx) return player.ScaleWindowExt(xn, xd, yn, yd);
      return player.ScaleViewportExt(xn, xd, yn, yd);
    }
    case kSetPixelV: {
      const PointD p = ReadPointL(r);
      return player.SetPixel(p, ReadColorRef(r));
    }
    case kSetMapMode:
      return player.SetMapMode(static_cast<int>(r.U32()));
    case kSetBkMode:
      // A mode of 2 means opaque; any other value leaves the background transparent.
      dc.background_opaque = r.U32() == 2;
      return;
    case kSetPolyFillMode:
      dc.winding = r.U32() == 2;
      return;
    case kSetTextAlign:
      dc.text_align = r.U32();
      return;
    case kSetTextColor:
      dc.text_color = ReadColorRef(r);
      return;
    case kSetBkColor:
      dc.background_color = ReadColorRef(r);
      return;
    case kMoveToEx:
      return player.MoveTo(ReadPointL(r));
    case kLineTo:
      return player.LineTo(ReadPointL(r));
    case kExcludeClipRect:
      return player.ExcludeClipRect(ReadRectL(r));
    case kIntersectClipRect:
      return player.IntersectClipRect(ReadRectL(r));
    case kExtSelectClipRgn:
      return PlayClipRegion(player, r);
    case kSaveDc:
      return player.SaveDc();
    case kRestoreDc:
      return player.RestoreDc(r.I32());
    case kSetWorldTransform:
      // SETWORLDTRANSFORM goes through the same call as MODIFYWORLDTRANSFORM, with a fixed mode of
      // 4.
      return player.ModifyWorldTransform(ReadXform(r), 4);
    case kModifyWorldTransform: {
      const Affine m = ReadXform(r);
      return player.ModifyWorldTransform(m, static_cast<int>(r.U32()));
    }
    case kAngleArc:
      return PlayAngleArc(player, r);
    case kEllipse:
      return player.Ellipse(ReadRectL(r));
    case kRectangle:
      return player.Rectangle(ReadRectL(r));
    case kRoundRect: {
      const BoxD box = ReadRectL(r);
      const PointD corner = ReadPointL(r);
      // The corner point carries the width and height of the rounded corners.
      return player.RoundRect(box, corner.x, corner.y);
    }
    case kArc:
    case kChord:
    case kPie:
    case kArcTo:
      return PlayArc(player, r, type);
    case kSetArcDirection:
      // A direction of 2 makes arcs clockwise.
      dc.arc_clockwise = r.U32() == 2;
      return;
    case kBeginPath:
      return player.BeginPath();
    case kEndPath:
      return player.EndPath();
    case kCloseFigure:
      return player.CloseFigure();
    case kFillPath:
      return player.FillPath();
    case kStrokeAndFillPath:
      return player.StrokeAndFillPath();
    case kStrokePath:
      return player.StrokePath();
    case kSelectClipPath:
      return player.SelectClipPath(static_cast<int>(r.U32()));
    case kAbortPath:
      return player.AbortPath();
    default:
      // The result is ignored, so unknown record types are skipped without error.
      PlayEmfObjectRecord(player, type, record, limits);
  }
}

}  // namespace lumetta
