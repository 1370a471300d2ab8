#pragma once

#include <QImage>

#include "core/image/bitmap32.h"

namespace lumetta {

// A QImage that shares the bitmap's pixels (0xAARRGGBB words are
// Format_ARGB32 on little-endian): valid while the bitmap keeps its size.
QImage ImageView(const Bitmap32& bitmap);

// A QImage that paints straight into the bitmap's pixels, read as `format`
// (one of the 32-bit formats): valid while the bitmap keeps its size.
QImage PaintableView(Bitmap32& bitmap, QImage::Format format);

// A copy of any QImage as a Bitmap32, one memcpy per row.
Bitmap32 BitmapFromImage(const QImage& image);

}  // namespace lumetta
