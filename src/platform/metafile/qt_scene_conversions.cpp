/*
 * Turns the metafile scene's plain values into their Qt equivalents for the renderer: affine
 * matrices, paths, colors, pens and brushes. Each conversion stands alone. The path conversion
 * walks the op list while a separate cursor advances through the shared point list. The pen and
 * brush conversions map small enumeration indices through fixed tables.
 */
#include "platform/metafile/qt_scene_conversions.h"

#include "platform/qimage_bridge.h"

namespace lumetta {

// The argument order matches QTransform's (m11, m12, m21, m22, dx, dy), so a point maps as x' =
// m11*x + m21*y + dx and y' = m12*x + m22*y + dy.
QTransform ToQt(const Affine& m) { return QTransform(m.m11, m.m12, m.m21, m.m22, m.dx, m.dy); }

QPainterPath ToQt(const ScenePath& path, bool winding) {
  QPainterPath out;
  out.setFillRule(winding ? Qt::WindingFill : Qt::OddEvenFill);
  // This is the cursor into path.points. A move or line uses one point, a cubic uses three (two
  // control points, then the end), and a close uses none. For example, MoveTo, CubicTo, Close
  // reads point 0, then points 1 to 3.
  std::size_t p = 0;
  for (PathOp op : path.ops) {
    switch (op) {
      case PathOp::kMoveTo:
        out.moveTo(path.points[p].x, path.points[p].y);
        p += 1;
        break;
      case PathOp::kLineTo:
        out.lineTo(path.points[p].x, path.points[p].y);
        p += 1;
        break;
      case PathOp::kCubicTo:
        out.cubicTo(path.points[p].x, path.points[p].y, path.points[p + 1].x, path.points[p + 1].y,
                    path.points[p + 2].x, path.points[p + 2].y);
        p += 3;
        break;
      case PathOp::kClose:
        out.closeSubpath();
        break;
    }
  }
  return out;
}

QColor ToQt(Color32 c) { return QColor::fromRgba(c); }

QPen ToQt(const ScenePen& pen) {
  // The style, cap and join fields are indices into these tables in their order: style 5 is no
  // pen, and cap 0 is round.
  static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                             Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
  static constexpr Qt::PenCapStyle kCaps[] = {Qt::RoundCap, Qt::SquareCap, Qt::FlatCap};
  static constexpr Qt::PenJoinStyle kJoins[] = {Qt::RoundJoin, Qt::BevelJoin, Qt::MiterJoin};
  QPen out(ToQt(pen.color));
  out.setStyle(kStyles[pen.style]);
  out.setCapStyle(kCaps[pen.cap]);
  out.setJoinStyle(kJoins[pen.join]);
  out.setMiterLimit(pen.miter_limit);
  // Width 0: one device pixel whatever the transform.
  out.setWidthF(pen.width);
  out.setCosmetic(pen.width == 0);
  return out;
}

QBrush ToQt(const SceneBrush& brush) {
  static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                Qt::FDiagPattern, Qt::BDiagPattern,
                                                Qt::CrossPattern, Qt::DiagCrossPattern};
  switch (brush.style) {
    case SceneBrush::kNone:
      return Qt::NoBrush;
    case SceneBrush::kHatch:
      return QBrush(ToQt(brush.color), kHatches[brush.hatch]);
    case SceneBrush::kPattern:
      // The pattern brush takes a copy of the bitmap, so it holds its own pixels rather than a
      // view that depends on the bitmap staying alive and unresized. An absent or empty pattern
      // falls back to a solid brush in the brush color.
      if (brush.pattern && !brush.pattern->Empty()) return QBrush(ImageView(*brush.pattern).copy());
      return QBrush(ToQt(brush.color));
    // Any other style, solid included, becomes a plain brush in the brush color.
    default:
      return QBrush(ToQt(brush.color));
  }
}

}  // namespace lumetta
