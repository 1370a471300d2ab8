/*
 * Paints a Bitmap32 that it refers to rather than holds, so the bitmap must outlive the widget and
 * every repaint shows its current pixels.
 */
#include "ui/picture_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/qimage_bridge.h"

namespace lumetta {

PictureWidget::PictureWidget(const Bitmap32& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
  // The paint event fills the whole exposed area itself, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize PictureWidget::sizeHint() const { return {picture_.Width(), picture_.Height()}; }

void PictureWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().window());
  if (picture_.Empty()) return;
  // For example, a 400-pixel-wide widget and a 300-pixel picture give x = 50; a picture larger
  // than the widget gets a negative origin and is cut equally on both sides.
  const QPoint origin((width() - picture_.Width()) / 2, (height() - picture_.Height()) / 2);
  painter.drawImage(origin, ImageView(picture_));
}

}  // namespace lumetta
