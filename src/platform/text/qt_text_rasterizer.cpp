/*
 * Measures and draws text-tool lines with a QFont built from TextFont. Width, LineHeight and Draw
 * all build the same font. As a result, Draw's bitmap is exactly Width wide and LineHeight high
 * for the same font and text. Draw paints white text on opaque black, so each pixel's brightness
 * is the glyph's coverage.
 */
#include "platform/text/qt_text_rasterizer.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "platform/qimage_bridge.h"

namespace lumetta {
namespace {

QFont QtFont(const TextFont& font) {
  QFont qt(QString::fromStdString(font.family));
  // A zero or negative pixel size becomes 1.
  qt.setPixelSize(std::max(1, font.pixel_size));
  qt.setBold(font.bold);
  qt.setItalic(font.italic);
  qt.setUnderline(font.underline);
  qt.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  qt.setHintingPreference(QFont::PreferNoHinting);
  return qt;
}

}  // namespace

std::vector<std::string> QtTextRasterizer::Families() {
  std::vector<std::string> names;
  for (const QString& family : QFontDatabase::families()) names.push_back(family.toStdString());
  return names;
}

int QtTextRasterizer::Width(const TextFont& font, const std::string& text) {
  return QFontMetrics(QtFont(font)).horizontalAdvance(QString::fromStdString(text));
}

int QtTextRasterizer::LineHeight(const TextFont& font) {
  return QFontMetrics(QtFont(font)).height();
}

Bitmap32 QtTextRasterizer::Draw(const TextFont& font, const std::string& text) {
  const QFont qt = QtFont(font);
  const QFontMetrics metrics(qt);
  const QString line = QString::fromStdString(text);
  // A negative advance is treated as zero width, so an empty string yields an empty bitmap.
  Bitmap32 scratch(std::max(0, metrics.horizontalAdvance(line)), metrics.height());
  scratch.Clear(kOpaqueBlack);
  // An empty bitmap is returned without painting, since there are no pixels to view.
  if (scratch.Empty()) return scratch;
  QImage image = PaintableView(scratch, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setFont(qt);
  painter.setPen(Qt::white);
  // The baseline sits at the ascent, so the line's top touches row 0 and its descent ends at the
  // last row.
  painter.drawText(0, metrics.ascent(), line);
  return scratch;
}

void InstallQtTextRasterizer() { InstallTextRasterizer(std::make_unique<QtTextRasterizer>()); }

}  // namespace lumetta
