/*
 * Sizes, fills and draws a Bitmap32 over its PixelBuffer. Writes that cover every pixel go through
 * BitsToOverwrite, so a buffer shared with a copy is replaced rather than copied. Rectangle fills
 * and drawing clip to the bitmap bounds first. DrawOnto copies rows directly in opaque mode, or
 * blends them through BlendRow.
 */
#include "core/image/bitmap32.h"

#include <algorithm>
#include <cstring>

#include "core/error.h"
#include "core/image/blend.h"

namespace lumetta {

void Bitmap32::SetSize(int w, int h) {
  // An unchanged size returns before any check, keeping the pixels and any sharing.
  if (w == width_ && h == height_) return;
  CheckPictureSize(w, h);
  if (w == 0 || h == 0) {
    buffer_ = PixelBuffer();
  } else {
    // Sizes are widened to size_t before multiplying, at 4 bytes a pixel: 1000 x 500 gives
    // 2,000,000 bytes.
    buffer_ = PixelBuffer(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  }
  width_ = w;
  height_ = h;
}

void Bitmap32::AdoptPixels(int w, int h, PixelBuffer pixels) {
  CheckPictureSize(w, h);
  // The buffer must match w x h x 4 exactly; otherwise nothing changes.
  if (pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)
    throw Error("A picture was handed pixels of the wrong size.");
  buffer_ = std::move(pixels);
  width_ = w;
  height_ = h;
}

Color32* Bitmap32::BitsToOverwrite() {
  // The fresh buffer does not get the old contents, since the caller writes every pixel.
  if (buffer_.Shared()) buffer_ = PixelBuffer(buffer_.size());
  return Bits();
}

void Bitmap32::Clear(Color32 color) {
  Color32* p = BitsToOverwrite();
  std::fill(p, p + PixelCount(), color);
}

void Bitmap32::ResetAlpha() {
  Color32* p = Bits();
  const std::int64_t n = PixelCount();
  // The OR sets alpha to 255 and keeps red, green and blue.
  for (std::int64_t i = 0; i < n; ++i) p[i] |= 0xFF000000u;
}

void Bitmap32::FillRect(int x1, int y1, int x2, int y2, Color32 color) {
  // Clipping comes first: (-5, -5, 10, 10) on a 4x4 bitmap fills (0, 0) to (4, 4).
  const Rect r = Rect{x1, y1, x2, y2}.Intersect(BoundsRect());
  if (r.Empty()) return;
  for (int y = r.top; y < r.bottom; ++y) std::fill(Row(y) + r.left, Row(y) + r.right, color);
}

void Bitmap32::FrameRect(int x1, int y1, int x2, int y2, Color32 color) {
  // Empty or inverted rectangles draw nothing.
  if (x2 <= x1 || y2 <= y1) return;
  FillRect(x1, y1, x2, y1 + 1, color);
  FillRect(x1, y2 - 1, x2, y2, color);
  FillRect(x1, y1, x1 + 1, y2, color);
  FillRect(x2 - 1, y1, x2, y2, color);
}

void Bitmap32::DrawOnto(Bitmap32& dst, int x, int y) const {
  const Rect target = Rect{x, y, x + width_, y + height_}.Intersect(dst.BoundsRect());
  // A bitmap is never drawn onto itself.
  if (target.Empty() || this == &dst) return;
  const int count = target.Width();
  for (int ty = target.top; ty < target.bottom; ++ty) {
    // The source is offset by the placement: at x = -3, the source row starts at column 3.
    const Color32* s = Row(ty - y) + (target.left - x);
    Color32* d = dst.Row(ty) + target.left;
    if (draw_mode == DrawMode::dmOpaque) {
      std::memcpy(d, s, static_cast<std::size_t>(count) * 4);
    } else {
      BlendRow(s, d, count, master_alpha);
    }
  }
}

}  // namespace lumetta
