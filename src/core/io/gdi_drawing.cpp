/*
 * Carries out the drawing calls of a metafile player by building a ScenePath from the call's
 * points, against the player's state (pen, brush, current position, clip list, text settings).
 * Outside a path bracket, Emit turns the path into a DrawShape carrying the present transform.
 * Inside a bracket, Emit maps the figure into picture pixels and appends it to path_, which
 * DrawPath or SelectClipPath later consume. Every command first passes Sane, then goes through
 * Add, which charges the point and command budgets. Clip changes are kept as a list of intersect
 * and exclude steps, and the whole list is emitted again each time it changes.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/io/gdi_player.h"

namespace lumetta {
namespace {

// ApplyClip ignores further steps once the clip list holds this many.
constexpr std::size_t kMaxClipSteps = 64;

// Point types of PolyDraw.
constexpr std::uint8_t kPtCloseFigure = 1, kPtLineTo = 2, kPtBezierTo = 4, kPtMoveTo = 6;

// The number of points each op uses in ScenePath::points, so Emit can walk points alongside ops.
int PointsOf(PathOp op) { return op == PathOp::kCubicTo ? 3 : op == PathOp::kClose ? 0 : 1; }

// The square root of the absolute determinant is the mean linear scale: a scale of 2 in x and 8 in
// y gives 4.
double Scale(const Affine& t) { return std::sqrt(std::abs(t.m11 * t.m22 - t.m12 * t.m21)); }

// A pen wider than any picture draws nothing a narrower one would not, and
// would have the renderer outline shapes of absurd size.
ScenePen LimitedPen(ScenePen pen, const Affine& t) {
  constexpr double kMaxPixels = 1e5;
  const double scale = Scale(t);
  // A width of 10 under a scale of 1e5 would be 1e6 pixels wide, so it becomes 1.
  if (pen.width * scale > kMaxPixels) pen.width = kMaxPixels / scale;
  return pen;
}

ScenePath RectanglePath(const BoxD& box) {
  ScenePath path;
  AddRectangle(path, box);
  return path;
}

}  // namespace

// Outside a path bracket: a command in logical units with the present
// transform. Inside: the figure, fixed in picture pixels, joins the path.
// `continues`: the figure goes on from the current position.
void GdiPlayer::Emit(ScenePath path, bool closed_shape, bool continues) {
  if (path.Empty()) return;
  if (in_path_) {
    const Affine t = CurrentTransform();
    // Points are mapped now with the transform of this moment, so later transform changes leave
    // figures already in the path as they were.
    if (!Sane(t, path.points)) return;
    std::size_t p = 0;
    for (std::size_t i = 0; i < path.ops.size(); ++i) {
      const PathOp op = path.ops[i];
      const int n = PointsOf(op);
      // A continuing command begins with a MoveTo to the current position; when the path's last
      // figure is still open, that point is dropped so the lines join that figure instead of
      // starting a new one.
      if (i == 0 && continues && figure_open_ && op == PathOp::kMoveTo) {
        p += 1;
        continue;
      }
      path_.ops.push_back(op);
      for (int k = 0; k < n; ++k, ++p) {
        path_.points.push_back({t.MapX(path.points[p].x, path.points[p].y),
                                t.MapY(path.points[p].x, path.points[p].y)});
      }
      // Only a final Close ends the figure, so a following continuing command extends an unclosed
      // one.
      figure_open_ = op != PathOp::kClose;
    }
    // No command exists yet, so only points are charged, the skipped MoveTo point included.
    SpendPoints(path.points.size());
    return;
  }
  DrawShape shape;
  shape.transform = CurrentTransform();
  shape.winding = state_.winding;
  // Only closed shapes are filled, so lines, open arcs and curves are only ever stroked.
  shape.fill = closed_shape && state_.brush.style != SceneBrush::kNone;
  shape.brush = state_.brush;
  shape.stroke = state_.pen.style != ScenePen::kNone;
  shape.pen = LimitedPen(state_.pen, shape.transform);
  shape.background = {state_.background_opaque, state_.background_color};
  // A shape with nothing to fill or stroke, or with a point beyond the limits, adds nothing and
  // costs nothing.
  if ((!shape.fill && !shape.stroke) || !Sane(shape.transform, path.points)) return;
  const std::size_t points = path.points.size();
  shape.path = std::move(path);
  Add(std::move(shape), points);
}

// --- Lines and shapes ------------------------------------------------------------

void GdiPlayer::MoveTo(PointD p) {
  state_.position = p;
  // Inside a bracket a move ends the figure, so the next continuing command keeps its MoveTo and
  // starts a new figure.
  if (in_path_) figure_open_ = false;
}

void GdiPlayer::LineTo(PointD p) {
  ScenePath path;
  lumetta::MoveTo(path, state_.position);
  lumetta::LineTo(path, p);
  state_.position = p;
  // Drawing from the current position, so the line may join an open figure of a path.
  Emit(std::move(path), false, true);
}

void GdiPlayer::Polyline(const std::vector<PointD>& points) {
  // A single point draws nothing; the current position is never used or moved.
  if (points.size() < 2) return;
  ScenePath path;
  lumetta::MoveTo(path, points[0]);
  for (std::size_t i = 1; i < points.size(); ++i) lumetta::LineTo(path, points[i]);
  Emit(std::move(path), false);
}

void GdiPlayer::PolylineTo(const std::vector<PointD>& points) {
  if (points.empty()) return;
  ScenePath path;
  lumetta::MoveTo(path, state_.position);
  for (const PointD& p : points) lumetta::LineTo(path, p);
  state_.position = points.back();
  Emit(std::move(path), false, true);
}

void GdiPlayer::PolyBezier(const std::vector<PointD>& points) {
  // The count must be 1 + 3k: 7 points give a start and two curves, while 6 are refused whole.
  if (points.size() < 4 || (points.size() - 1) % 3 != 0) return;
  ScenePath path;
  lumetta::MoveTo(path, points[0]);
  for (std::size_t i = 1; i + 2 < points.size(); i += 3) {
    CubicTo(path, points[i], points[i + 1], points[i + 2]);
  }
  Emit(std::move(path), false);
}

void GdiPlayer::PolyBezierTo(const std::vector<PointD>& points) {
  // Curves start at the current position, so the count must be a multiple of 3, and the last point
  // becomes the new position.
  if (points.empty() || points.size() % 3 != 0) return;
  ScenePath path;
  lumetta::MoveTo(path, state_.position);
  for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
    CubicTo(path, points[i], points[i + 1], points[i + 2]);
  }
  state_.position = points.back();
  Emit(std::move(path), false, true);
}

void GdiPlayer::PolyDraw(const std::vector<PointD>& points,
                         const std::vector<std::uint8_t>& types) {
  // The whole call fails on a malformed list, as it does in the formats' players.
  ScenePath path;
  lumetta::MoveTo(path, state_.position);
  PointD position = state_.position;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The close flag is masked off before the type is compared, so a closing line or curve is
    // still recognized.
    const std::uint8_t type = types[i] & ~kPtCloseFigure;
    if (type == kPtMoveTo) {
      lumetta::MoveTo(path, points[i]);
    } else if (type == kPtLineTo) {
      lumetta::LineTo(path, points[i]);
    } else if (type == kPtBezierTo && i + 2 < points.size() &&
               (types[i + 1] & ~kPtCloseFigure) == kPtBezierTo &&
               (types[i + 2] & ~kPtCloseFigure) == kPtBezierTo) {
      CubicTo(path, points[i], points[i + 1], points[i + 2]);
      // Stepping to the curve's end point makes it the position and makes the close flag come from
      // the third point.
      i += 2;
    } else {
      return;
    }
    position = points[i];
    // Closing returns to the figure's start; the current position stays at the point just drawn.
    if (types[i] & kPtCloseFigure) Close(path);
  }
  state_.position = position;
  Emit(std::move(path), false, true);
}

void GdiPlayer::Polygon(const std::vector<PointD>& points) {
  // Unlike Polyline, the figure is closed, so it can also be filled.
  if (points.size() < 2) return;
  ScenePath path;
  lumetta::MoveTo(path, points[0]);
  for (std::size_t i = 1; i < points.size(); ++i) lumetta::LineTo(path, points[i]);
  Close(path);
  Emit(std::move(path), true);
}

namespace {

// One figure per run of `counts` points; runs of fewer than two points draw
// nothing but still use up their points.
ScenePath PolyRunsPath(const std::vector<PointD>& points, const std::vector<std::uint32_t>& counts,
                       bool closed) {
  // Counts {3, 1, 2} draw points 0 to 2, skip point 3, then draw points 4 and 5.
  ScenePath path;
  std::size_t start = 0;
  for (std::uint32_t n : counts) {
    if (n >= 2) {
      lumetta::MoveTo(path, points[start]);
      for (std::size_t i = 1; i < n; ++i) lumetta::LineTo(path, points[start + i]);
      if (closed) Close(path);
    }
    // The start advances even for runs too short to draw, so later runs keep their own points.
    start += n;
  }
  return path;
}

}  // namespace

void GdiPlayer::PolyPolygon(const std::vector<PointD>& points,
                            const std::vector<std::uint32_t>& counts) {
  Emit(PolyRunsPath(points, counts, true), true);
}

void GdiPlayer::PolyPolyline(const std::vector<PointD>& points,
                             const std::vector<std::uint32_t>& counts) {
  Emit(PolyRunsPath(points, counts, false), false);
}

// Rectangle, rounded rectangle and ellipse are all closed shapes, so the brush fills them.
void GdiPlayer::Rectangle(const BoxD& box) { Emit(RectanglePath(box), true); }

void GdiPlayer::RoundRect(const BoxD& box, double corner_w, double corner_h) {
  ScenePath path;
  AddRoundRect(path, box, corner_w, corner_h);
  Emit(std::move(path), true);
}

void GdiPlayer::Ellipse(const BoxD& box) {
  ScenePath path;
  AddEllipse(path, box);
  Emit(std::move(path), true);
}

void GdiPlayer::Arc(const BoxD& box, PointD start, PointD end, ArcShape shape) {
  ScenePath path;
  AddArc(path, box, start, end, state_.arc_clockwise, shape, false);
  // An open arc is only stroked, while chords and pies are closed and can be filled.
  Emit(std::move(path), shape != ArcShape::kOpen);
}

void GdiPlayer::ArcTo(const BoxD& box, PointD start, PointD end) {
  ScenePath path;
  lumetta::MoveTo(path, state_.position);
  AddArc(path, box, start, end, state_.arc_clockwise, ArcShape::kOpen, true);
  // The new position is the arc's end point on the ellipse, found with the same clockwise setting
  // as the drawn arc.
  state_.position = EllipseArcPoints(box, start, end, state_.arc_clockwise).last;
  Emit(std::move(path), false, true);
}

void GdiPlayer::AngleArc(PointD center, double radius, double start_degrees, double sweep_degrees) {
  ScenePath path;
  lumetta::MoveTo(path, state_.position);
  // The current position becomes the point AddAngleArc returns.
  state_.position = AddAngleArc(path, center, radius, start_degrees, sweep_degrees);
  Emit(std::move(path), false, true);
}

void GdiPlayer::SetPixel(PointD p, Color32 color) {
  DrawShape dot;
  dot.transform = CurrentTransform();
  // A one-unit square at the point, filled with the color, goes straight to Add, so no pen or path
  // bracket affects it.
  dot.path = RectanglePath({p, {p.x + 1, p.y + 1}});
  dot.fill = true;
  dot.brush.color = color;
  if (Sane(dot.transform, dot.path.points)) Add(std::move(dot), 4);
}

// --- Paths and clipping --------------------------------------------------------

void GdiPlayer::BeginPath() {
  // Any earlier path is discarded, even one already ended but not yet drawn.
  path_ = ScenePath{};
  in_path_ = true;
  figure_open_ = false;
}

void GdiPlayer::AbortPath() {
  path_ = ScenePath{};
  in_path_ = false;
}

void GdiPlayer::CloseFigure() {
  // Closing again, or closing outside a bracket, does nothing.
  if (in_path_ && figure_open_) {
    Close(path_);
    figure_open_ = false;
  }
}

void GdiPlayer::DrawPath(bool fill, bool stroke) {
  // A path is drawn only after its bracket has ended and only once, since the path is emptied
  // after it is used.
  if (in_path_ || path_.Empty()) return;
  DrawShape shape;
  shape.winding = state_.winding;
  shape.fill = fill && state_.brush.style != SceneBrush::kNone;
  shape.brush = state_.brush;
  shape.stroke = stroke && state_.pen.style != ScenePen::kNone;
  shape.pen = state_.pen;
  // The path is in picture pixels already; the pen still scales with the transform.
  shape.pen.width *= Scale(CurrentTransform());
  shape.pen = LimitedPen(shape.pen, shape.transform);
  shape.background = {state_.background_opaque, state_.background_color};
  const std::size_t points = path_.points.size();
  shape.path = std::move(path_);
  path_ = ScenePath{};
  if (shape.fill || shape.stroke) Add(std::move(shape), points);
}

void GdiPlayer::SelectClipPath(int mode) {
  // Like DrawPath, this needs an ended, non-empty path and uses it up.
  if (in_path_ || path_.Empty()) return;
  ClipStep step;
  step.path = std::move(path_);
  step.winding = state_.winding;
  path_ = ScenePath{};
  ApplyClip(std::move(step), mode);
}

void GdiPlayer::AddClip(ClipStep::Kind kind, const BoxD& box) {
  ClipStep step;
  step.kind = kind;
  step.transform = CurrentTransform();
  if (!Sane(step.transform, {box.a, box.b})) return;
  step.path = RectanglePath(box);
  // An excluding rectangle cuts the area out of the clip; any other kind narrows the clip to the
  // rectangle.
  ApplyClip(std::move(step), kind == ClipStep::kExclude ? kRgnDiff : kRgnAnd);
}

void GdiPlayer::SelectClipRegion(const std::vector<BoxD>& device_rects, int mode) {
  // An empty region with the copy mode removes all clipping; with any other mode it changes
  // nothing.
  if (device_rects.empty()) {
    if (mode == kRgnCopy) {
      state_.clip.clear();
      EmitClip();
    }
    return;
  }
  ClipStep step;
  // Region rectangles are in device units, so only the device-to-picture mapping applies, not the
  // world or page transform.
  step.transform = device_to_picture_;
  step.winding = true;  // the rectangles of a region do not overlap: their union
  for (const BoxD& box : device_rects) {
    // One rectangle beyond the limits abandons the whole region, leaving the clip as it was.
    if (!Sane(step.transform, {box.a, box.b})) return;
    AddRectangle(step.path, box);
  }
  ApplyClip(std::move(step), mode);
}

// Union and exclusive-or cannot be written as a list of cuts; the clip stays.
void GdiPlayer::ApplyClip(ClipStep step, int mode) {
  switch (mode) {
    // Copy replaces the clip, so the list is cleared before the step is added as an intersection.
    case kRgnCopy:
      state_.clip.clear();
      [[fallthrough]];
    case kRgnAnd:
      step.kind = ClipStep::kIntersect;
      break;
    case kRgnDiff:
      step.kind = ClipStep::kExclude;
      break;
    default:
      return;
  }
  // At the cap a further step is dropped and no clip command is emitted.
  if (state_.clip.size() >= kMaxClipSteps) return;
  state_.clip.push_back(std::move(step));
  EmitClip();
}

void GdiPlayer::EmitClip() {
  std::size_t points = 0;
  for (const ClipStep& s : state_.clip) points += s.path.points.size();
  // The whole list goes out each time so the renderer can replace its clip; the extra point
  // charges something even for an empty list.
  Add(SetClip{state_.clip}, points + 1);
}

// --- Text and pictures -----------------------------------------------------------

void GdiPlayer::TextOut(PointD origin, std::u16string text, std::vector<double> advances,
                        std::uint32_t options, const std::optional<BoxD>& rect) {
  // The center and baseline values include the right and bottom bits, so they are tested first
  // with both bits: 6 is centered and 2 is right-aligned.
  constexpr std::uint32_t kUpdateCp = 1, kCenter = 6, kRight = 2, kBaseline = 24, kBottom = 8;
  const std::uint32_t align = state_.text_align;
  DrawText t;
  t.transform = CurrentTransform();
  // With the update flag, text starts at the current position and the origin the call gives is
  // ignored.
  t.origin = (align & kUpdateCp) ? state_.position : origin;
  t.font = state_.font.font;
  if (t.font.height == 0) {
    // The formats' default: 12 points on a 96-dpi screen, in device pixels.
    const double scale = Scale(t.transform);
    // Dividing by the scale turns 16 device pixels into logical units, so the text comes out 16
    // pixels high after the transform.
    t.font.height = scale > 0 ? -16 / scale : -16;
  }
  t.color = state_.text_color;
  t.h_align = (align & kCenter) == kCenter ? DrawText::kCenter
              : (align & kRight)           ? DrawText::kRight
                                           : DrawText::kLeft;
  t.v_align = (align & kBaseline) == kBaseline ? DrawText::kBaseline
              : (align & kBottom)              ? DrawText::kBottom
                                               : DrawText::kTop;
  t.background = {state_.background_opaque, state_.background_color};
  if (rect) {
    t.fill_rect = options & kEtoOpaque;
    t.clip_rect = options & kEtoClipped;
    t.rect_min = rect->a;
    t.rect_max = rect->b;
  }
  if ((align & kUpdateCp) && !advances.empty()) {
    // The position advances by the sum of the advances even when the text below turns out not to
    // be drawn.
    state_.position.x += std::accumulate(advances.begin(), advances.end(), 0.0);
  }
  // Empty text adds a command only when it fills its rectangle.
  if (text.empty() && !t.fill_rect) return;
  std::vector<PointD> extent = {t.origin};
  if (rect) extent.insert(extent.end(), {rect->a, rect->b});
  // Checking the rectangle corners as well keeps an opaque or clipping rectangle within the
  // coordinate limits.
  if (!Sane(t.transform, extent) || !std::isfinite(t.font.height)) return;
  const std::size_t size = text.size() + advances.size() + 1;
  t.text = std::move(text);
  t.advances = std::move(advances);
  Add(std::move(t), size);
}

namespace {

// Whether a raster operation reads its source: its result differs between
// source bits 0 and 1 somewhere.
bool UsesSource(std::uint32_t rop) {
  const std::uint32_t rop3 = (rop >> 16) & 0xFF;
  // Pairs each result bit with the one that differs only in the source bit: 0xCC gives 0x33
  // against 0x00 and reads its source, while 0xF0 gives 0x30 against 0x30 and does not.
  return ((rop3 >> 2) & 0x33) != (rop3 & 0x33);
}

DrawImage::Rop ImageRop(std::uint32_t rop) {
  // Any other operation that reads its source is drawn as a plain copy.
  switch ((rop >> 16) & 0xFF) {
    case 0x88:
      return DrawImage::kAnd;
    case 0xEE:
      return DrawImage::kOr;
    case 0x66:
      return DrawImage::kXor;
    case 0x33:
      return DrawImage::kNotCopy;
    default:
      return DrawImage::kCopy;
  }
}

}  // namespace

void GdiPlayer::DrawBitmap(std::shared_ptr<const Bitmap32> image, const BoxD& source,
                           const BoxD& dest, std::uint32_t rop) {
  // An operation that ignores its source becomes a rectangle fill, even when no image is given.
  if (!UsesSource(rop)) return PatBlt(dest, rop);
  if (!image || image->Empty()) return;
  DrawImage d;
  d.transform = CurrentTransform();
  if (!Sane(d.transform, {dest.a, dest.b})) return;
  d.image = std::move(image);
  d.src_x = source.a.x;
  d.src_y = source.a.y;
  d.src_w = source.b.x - source.a.x;
  d.src_h = source.b.y - source.a.y;
  d.dest_min = dest.a;
  d.dest_max = dest.b;
  d.rop = ImageRop(rop);
  Add(std::move(d), 4);
}

void GdiPlayer::AlphaBlend(std::shared_ptr<const Bitmap32> image, const BoxD& source,
                           const BoxD& dest, bool source_alpha, double opacity) {
  // The negated test also turns away a NaN opacity; an opacity above 1 is clamped to 1.
  if (!image || image->Empty() || !(opacity > 0)) return;
  DrawImage d;
  d.transform = CurrentTransform();
  if (!Sane(d.transform, {dest.a, dest.b})) return;
  d.image = std::move(image);
  d.src_x = source.a.x;
  d.src_y = source.a.y;
  d.src_w = source.b.x - source.a.x;
  d.src_h = source.b.y - source.a.y;
  d.dest_min = dest.a;
  d.dest_max = dest.b;
  d.premultiplied_alpha = source_alpha;
  d.opacity = std::min(opacity, 1.0);
  Add(std::move(d), 4);
}

void GdiPlayer::PatBlt(const BoxD& dest, std::uint32_t rop) {
  DrawShape fill;
  fill.transform = CurrentTransform();
  fill.path = RectanglePath(dest);
  fill.fill = true;
  // The brush, black and white are the only fills drawn; every other operation that ignores its
  // source adds nothing.
  switch ((rop >> 16) & 0xFF) {
    case 0xF0:
      fill.brush = state_.brush;
      break;  // the brush
    case 0x00:
      fill.brush.color = kOpaqueBlack;
      break;
    case 0xFF:
      fill.brush.color = kOpaqueWhite;
      break;
    default:
      return;  // inverting what is there: left alone
  }
  fill.background = {state_.background_opaque, state_.background_color};
  // A null brush selected for 0xF0 draws nothing.
  if (fill.brush.style == SceneBrush::kNone || !Sane(fill.transform, fill.path.points)) return;
  Add(std::move(fill), 4);
}

}  // namespace lumetta
