/*
 * Connects the program's 32-bit bitmaps to QImage. Two functions wrap a bitmap's own memory
 * without copying, one for reading and one for painting into it. The third copies a QImage into a
 * new bitmap.
 */
#include "platform/qimage_bridge.h"

#include <cstring>

namespace lumetta {

QImage ImageView(const Bitmap32& bitmap) {
  if (bitmap.Empty()) return QImage();
  // Rows are packed, so the stride is the width times 4 bytes.
  return QImage(reinterpret_cast<const uchar*>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                static_cast<qsizetype>(bitmap.Width()) * 4, QImage::Format_ARGB32);
}

QImage PaintableView(Bitmap32& bitmap, QImage::Format format) {
  if (bitmap.Empty()) return QImage();
  return QImage(reinterpret_cast<uchar*>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                static_cast<qsizetype>(bitmap.Width()) * 4, format);
}

Bitmap32 BitmapFromImage(const QImage& image) {
  // Any other format is converted first, so every copied row holds 0xAARRGGBB words.
  const QImage argb = image.format() == QImage::Format_ARGB32
                          ? image
                          : image.convertToFormat(QImage::Format_ARGB32);
  Bitmap32 out(argb.width(), argb.height());
  for (int y = 0; y < argb.height(); ++y)
    std::memcpy(out.Row(y), argb.constScanLine(y), static_cast<std::size_t>(argb.width()) * 4);
  return out;
}

}  // namespace lumetta
