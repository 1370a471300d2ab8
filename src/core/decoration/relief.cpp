/*
 * Draws light and dark outlines that make a picture's edges look raised or sunken. RaiseRect
 * blends one clipped outline. ApplyButtonEffect and DrawReliefContour stack outlines inward from
 * the edge with falling contrast. OuterBorderMargin and AddOuterBorder size and add an opaque
 * margin for the relief to run on.
 */
#include "core/decoration/relief.h"

#include <algorithm>

#include "core/image/blend.h"
#include "core/image/rounding.h"

namespace lumetta {
namespace {

Color32 WithAlpha(Color32 rgb, int alpha) {
  // Only the alpha byte is replaced. Alpha is clamped to 0..255, so an overshoot from the contrast
  // formula saturates rather than wrapping.
  return (rgb & 0x00FFFFFFu) | (static_cast<std::uint32_t>(std::clamp(alpha, 0, 255)) << 24);
}

void BlendSpan(Bitmap32& b, int y, int x1, int x2, Color32 c) {
  // Spans are half-open [x1, x2) and clipped. A row outside the bitmap is skipped.
  if (y < 0 || y >= b.Height()) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, b.Width());
  Color32* p = b.Row(y);
  for (int x = x1; x < x2; ++x) p[x] = BlendPixel(c, p[x], 255);
}

void BlendColumn(Bitmap32& b, int x, int y1, int y2, Color32 c) {
  // This is the vertical counterpart, half-open [y1, y2) and clipped, skipped when the column is
  // outside.
  if (x < 0 || x >= b.Width()) return;
  y1 = std::max(y1, 0);
  y2 = std::min(y2, b.Height());
  for (int y = y1; y < y2; ++y) {
    Color32& p = b.Row(y)[x];
    p = BlendPixel(c, p, 255);
  }
}

}  // namespace

void RaiseRect(Bitmap32& bitmap, int x1, int y1, int x2, int y2, int contrast) {
  if (x1 >= x2 || y1 >= y2 || x1 >= bitmap.Width() || y1 >= bitmap.Height() || x2 <= 0 || y2 <= 0 ||
      contrast == 0)
    return;
  // White is drawn twice as strong as black: a raised outline (white on top
  // and left) reads as lit from the top left, a sunken one as shadowed.
  const int c = contrast > 0 ? contrast : -contrast;
  // Example: contrast 60 gives white alpha 307, clamped to 255, and black alpha 153.
  const Color32 white = WithAlpha(kOpaqueWhite, c * 512 / 100);
  const Color32 black = WithAlpha(kOpaqueBlack, c * 255 / 100);
  const Color32 light = contrast > 0 ? white : black;
  const Color32 dark = contrast > 0 ? black : white;
  BlendSpan(bitmap, y1, x1, x2, light);
  // The side columns run from y1 + 1 to y2 - 2, so the corner pixels, already in the top and
  // bottom rows, are not blended twice.
  BlendSpan(bitmap, y2 - 1, x1, x2, dark);
  BlendColumn(bitmap, x1, y1 + 1, y2 - 1, light);
  BlendColumn(bitmap, x2 - 1, y1 + 1, y2 - 1, dark);
}

void ApplyButtonEffect(Bitmap32& picture, int width_percent, int depth, bool inner_contour) {
  const int w = picture.Width(), h = picture.Height();
  if (w <= 0 || h <= 0) return;
  // With the inner contour, contrast falls twice as fast and turns negative past the middle.
  // Example: w = 800, 5 %, depth 50 gives n = 40 and q = 3, so a = 0 gives 120, a = 20 gives 0
  // (skipped), and a = 30 gives -60.
  const int k = inner_contour ? 2 : 1;
  const int n = Round(w / 100.0 * width_percent);
  const double q = (2400.0 / w) * (depth / 50.0);
  for (int a = 0; a < n; ++a) RaiseRect(picture, a, a, w - a, h - a, Round((n - k * a) * q));
}

void DrawReliefContour(Bitmap32& bitmap, int band) {
  const int w = bitmap.Width(), h = bitmap.Height();
  // Example: band 4 draws contrasts 4, 2, 0 and -2 from the edge inward; the zero ring draws
  // nothing.
  for (int b = 0; b < band; ++b) RaiseRect(bitmap, b, b, w - b, h - b, band - 2 * b);
}

int OuterBorderMargin(int width, int border_percent, int gran) {
  // Example: width 1000, border 5 %, gran 20 gives 1.2 × 5000 / 100 = 60 px per side.
  return Round((gran / 100.0 + 1) * (static_cast<double>(width) * border_percent) / 100);
}

void AddOuterBorder(Bitmap32& bitmap, int margin, Color32 color) {
  if (margin <= 0 || bitmap.Empty()) return;
  // A copy is taken before resizing, because SetSize and Clear overwrite the bitmap's pixels.
  Bitmap32 copy = bitmap;
  bitmap.SetSize(bitmap.Width() + 2 * margin, bitmap.Height() + 2 * margin);
  // Opaque alpha is forced whatever alpha the given color carries.
  bitmap.Clear(color | 0xFF000000u);
  copy.DrawOnto(bitmap, margin, margin);
}

}  // namespace lumetta
