#include "platform/metafile/qt_metafile_renderer.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/metafile/qt_scene_conversions.h"
#include "platform/qimage_bridge.h"

namespace lumetta {
namespace {

// Qt sizes fonts in whole pixels; text is drawn in a coordinate system scaled
// so that the font's size in it is a whole number near its size on screen.
constexpr int kMaxFontPixels = 4000;

class ScenePainter {
 public:
  ScenePainter(QImage& image, int w, int h) : painter_(&image), full_(QRectF(0, 0, w, h)) {
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                            QPainter::SmoothPixmapTransform);
  }

  void operator()(const DrawShape& s) {
    painter_.setTransform(ToQt(s.transform));
    const QPainterPath path = ToQt(s.path, s.winding);
    SetBackground(s.background);
    if (s.fill) painter_.fillPath(path, ToQt(s.brush));
    if (s.stroke) painter_.strokePath(path, ToQt(s.pen));
  }

  void operator()(const DrawImage& d) {
    if (!d.image || d.src_w == 0 || d.src_h == 0) return;
    static constexpr QPainter::CompositionMode kModes[] = {
        QPainter::CompositionMode_SourceOver, QPainter::RasterOp_SourceAndDestination,
        QPainter::RasterOp_SourceOrDestination, QPainter::RasterOp_SourceXorDestination,
        QPainter::RasterOp_NotSource};
    QImage view = ImageView(*d.image);
    if (d.premultiplied_alpha) view.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    // Source pixels onto the destination rectangle; negative sizes mirror.
    const double sx = (d.dest_max.x - d.dest_min.x) / d.src_w;
    const double sy = (d.dest_max.y - d.dest_min.y) / d.src_h;
    const QTransform source_to_logical(sx, 0, 0, sy, d.dest_min.x - d.src_x * sx,
                                       d.dest_min.y - d.src_y * sy);
    painter_.save();
    painter_.setTransform(source_to_logical * ToQt(d.transform));
    painter_.setCompositionMode(kModes[d.rop]);
    painter_.setOpacity(d.opacity);
    const QRectF source = QRectF(d.src_x, d.src_y, d.src_w, d.src_h).normalized();
    painter_.drawImage(source, view, source);
    painter_.restore();
  }

  void operator()(const SetClip& c) {
    painter_.resetTransform();
    if (c.steps.empty()) {
      painter_.setClipping(false);
      return;
    }
    QPainterPath clip;
    clip.addRect(full_);
    for (const ClipStep& step : c.steps) {
      const QPainterPath part = ToQt(step.transform).map(ToQt(step.path, step.winding));
      clip = step.kind == ClipStep::kIntersect ? clip.intersected(part) : clip.subtracted(part);
    }
    painter_.setClipPath(clip);
  }

  void operator()(const DrawText& t);

 private:
  void SetBackground(const SceneBackground& b) {
    painter_.setBackgroundMode(b.opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(ToQt(b.color));
  }

  QPainter painter_;
  QRectF full_;
};

QFont MakeFont(const SceneFont& f, int pixels) {
  QFont font;
  if (!f.face.empty())
    font.setFamily(QString::fromUtf16(f.face.data(), static_cast<qsizetype>(f.face.size())));
  font.setPixelSize(pixels);
  font.setWeight(static_cast<QFont::Weight>(f.weight > 0 ? std::clamp(f.weight, 1, 1000) : 400));
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  font.setStrikeOut(f.strikeout);
  return font;
}

// How many device pixels a unit becomes along the axis `t` stretches most.
double LongestAxis(const QTransform& t) {
  return std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
}

// The em height of the font in the text's units: a positive height is the
// whole cell (ascent and descent), which the font's own proportions turn into an em.
double EmHeight(const SceneFont& f) {
  if (f.height <= 0) return -f.height;
  const QFontMetricsF metrics(MakeFont(f, 100));
  const double cell = metrics.ascent() + metrics.descent();
  return cell > 0 ? f.height * 100 / cell : f.height;
}

void ScenePainter::operator()(const DrawText& t) {
  const QTransform logical = ToQt(t.transform);
  painter_.save();
  painter_.setTransform(logical);
  if (t.clip_rect) {
    painter_.setClipRect(
        QRectF(QPointF(t.rect_min.x, t.rect_min.y), QPointF(t.rect_max.x, t.rect_max.y))
            .normalized(),
        Qt::IntersectClip);
  }
  if (t.fill_rect) {
    painter_.fillRect(
        QRectF(QPointF(t.rect_min.x, t.rect_min.y), QPointF(t.rect_max.x, t.rect_max.y))
            .normalized(),
        ToQt(t.background.color));
  }
  const double em = EmHeight(t.font);
  const double device_scale = std::sqrt(std::abs(logical.determinant()));
  if (t.text.empty() || !(em > 0) || !(device_scale > 0)) {
    painter_.restore();
    return;
  }
  const int pixels =
      std::clamp(static_cast<int>(std::lround(em * device_scale)), 1, kMaxFontPixels);
  const double unit = em / pixels;  // text units per font pixel
  // Glyphs stand upright on the screen even where the logical y axis points up.
  QTransform text_space;
  text_space.translate(t.origin.x, t.origin.y);
  if (logical.determinant() < 0) text_space.scale(1, -1);
  text_space.rotate(-t.font.escapement / 10.0);
  text_space.scale(unit, unit);
  const QTransform device = text_space * logical;
  painter_.setTransform(device);

  const QFont font = MakeFont(t.font, pixels);
  painter_.setFont(font);
  const QFontMetricsF metrics(font);
  const QString text = QString::fromUtf16(t.text.data(), static_cast<qsizetype>(t.text.size()));
  const bool spaced = t.advances.size() == t.text.size();
  const double width = spaced ? std::accumulate(t.advances.begin(), t.advances.end(), 0.0) / unit
                              : metrics.horizontalAdvance(text);
  double x = t.h_align == DrawText::kCenter  ? -width / 2
             : t.h_align == DrawText::kRight ? -width
                                             : 0;
  const double y = t.v_align == DrawText::kTop      ? metrics.ascent()
                   : t.v_align == DrawText::kBottom ? -metrics.descent()
                                                    : 0;
  if (t.background.opaque) {
    painter_.fillRect(QRectF(x, y - metrics.ascent(), width, metrics.ascent() + metrics.descent()),
                      ToQt(t.background.color));
  }
  painter_.setPen(ToQt(t.color));
  // Qt's glyph cache fails on glyphs thousands of pixels high (Qt 6.4 then
  // reads through a null pointer), which a metafile stretching one axis far
  // more than the other asks for: such glyphs are filled as outlines.
  const bool outlines = pixels * LongestAxis(device) > kMaxFontPixels;
  auto draw = [&](QPointF at, const QString& glyphs) {
    if (!outlines) {
      painter_.drawText(at, glyphs);
      return;
    }
    QPainterPath path;
    path.addText(at, font, glyphs);
    painter_.fillPath(path, ToQt(t.color));
  };
  if (!spaced) {
    draw(QPointF(x, y), text);
  } else {
    for (std::size_t i = 0; i < t.text.size(); ++i) {
      draw(QPointF(x, y), QString(QChar(t.text[i])));
      x += t.advances[i] / unit;
    }
  }
  painter_.restore();
}

}  // namespace

void QtMetafileRenderer::Render(const MetafileScene& scene, Bitmap32& target) {
  if (target.Empty()) return;
  // Premultiplied: drawing onto transparent black leaves each color scaled by
  // its coverage, which is what the loader's "then made opaque" expects.
  QImage image = PaintableView(target, QImage::Format_ARGB32_Premultiplied);
  ScenePainter painter(image, target.Width(), target.Height());
  for (const SceneCommand& command : scene.commands) std::visit(painter, command);
}

void InstallQtMetafileRenderer() {
  InstallMetafileRenderer(std::make_unique<QtMetafileRenderer>());
}

}  // namespace lumetta
