/*
 * Computes print page geometry in page pixels. PresetRect places the composite, ShownSize turns a
 * side into a size-box number, and PreviewScale with PagePicture builds the reduced page image
 * shown in the preview. FitZoom picks the starting zoom. MakePrintPiece turns the composite and
 * its printed rectangle into the cut, opaque bitmap a print job sends.
 */
#include "core/print/print_layout.h"

#include <algorithm>
#include <cmath>

#include "core/error.h"
#include "core/image/blend.h"
#include "core/image/rounding.h"

namespace lumetta {
namespace {

constexpr int kLargestPreviewSide = 2048;
constexpr double kFitRoom = 1.2;
constexpr Color32 kPaperWhite = 0x00FFFFFFu;

FloatRect Floats(double left, double top, double right, double bottom) {
  return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
          static_cast<float>(bottom)};
}

// Each pixel blended onto opaque white by the blend rule, then opaque.
void LayOnPaper(Bitmap32& picture) {
  Color32* p = picture.Bits();
  const Color32* end = p + picture.PixelCount();
  for (; p != end; ++p) {
    const std::uint32_t a = AlphaOf(*p);
    if (a != 255) *p = BlendChannels(*p, kOpaqueWhite, a) | 0xFF000000u;
  }
}

int Scaled(int page_pixels, double scale) { return Round(page_pixels * scale); }

}  // namespace

// Fit example: page 4960 x 7016 gives an inside of 4760 x 6816. A 2000 x 1000 composite has ratio
// 2, which is at least the page's 0.707, so width limits it: (100, 100, 4860, 2480). Actual puts
// odd sides on half pixels: w = 3 centred on 10 spans 8.5 to 11.5.
FloatRect PresetRect(SizePreset preset, int w, int h, PageSize page, PointF centre) {
  const double W = page.width, H = page.height;
  switch (preset) {
    case SizePreset::kActual:
      return Floats(centre.x - w / 2.0, centre.y - h / 2.0, centre.x + w / 2.0, centre.y + h / 2.0);
    case SizePreset::kFit: {
      const double ratio = static_cast<double>(w) / h;
      const double inner_w = W - 2 * kPageMargin, inner_h = H - 2 * kPageMargin;
      if (ratio >= W / H)
        return Floats(kPageMargin, kPageMargin, kPageMargin + inner_w,
                      kPageMargin + inner_w / ratio);
      return Floats(kPageMargin, kPageMargin, kPageMargin + inner_h * ratio, kPageMargin + inner_h);
    }
    case SizePreset::kFill:
      break;
  }
  return Floats(kPageMargin, kPageMargin, W - kPageMargin, H - kPageMargin);
}

// The side is rounded before dividing. For example, 2267.3 pixels becomes 2267, which divides by
// 226.67 to about 10.0 cm.
double ShownSize(float from, float to, double pixels_per_unit) {
  return Round(std::abs(static_cast<double>(to) - from)) / pixels_per_unit;
}

// Halves until the longer side fits. For a 7016-pixel side: 3508 at 0.5, then 1754 at 0.25, so the
// scale is 0.25. A page of 2048 or less stays at 1.
double PreviewScale(PageSize page) {
  double scale = 1;
  while (std::max(page.width, page.height) * scale > kLargestPreviewSide) scale /= 2;
  return scale;
}

Bitmap32 PagePicture(PageSize page, double scale) {
  // Each side is at least one pixel, even when the scale rounds it to zero.
  Bitmap32 picture(std::max(1, Scaled(page.width, scale)), std::max(1, Scaled(page.height, scale)));
  picture.Clear(kPaperWhite);
  const auto frame = [&](int inset, Color32 color) {
    picture.FillRect(Scaled(inset, scale), Scaled(inset, scale), Scaled(page.width - inset, scale),
                     Scaled(page.height - inset, scale), color);
  };
  // A black rectangle at the margin, then a white one a frame line further in, leaves a black band
  // 20 page pixels wide. Each edge is rounded at the scale on its own.
  frame(kPageMargin, kOpaqueBlack);
  frame(kPageMargin + kFrameLine, kOpaqueWhite);
  return picture;
}

// For a 4960 x 7016 page (ratio 0.707) in a 460 x 520 client (ratio 0.885), height limits: 520 /
// 7016 ≈ 0.0741, divided by 1.2 gives ≈ 0.0618.
double FitZoom(PageSize page, int client_width, int client_height) {
  const double W = page.width, H = page.height;
  const double fit = W / H >= static_cast<double>(client_width) / client_height ? client_width / W
                                                                                : client_height / H;
  return fit / kFitRoom;
}

PrintPiece MakePrintPiece(const Bitmap32& composite, const FloatRect& printed, PageSize page) {
  // Sides are taken as absolute values, so an inverted rectangle gives the same size.
  const int w = std::abs(Round(static_cast<double>(printed.right) - printed.left));
  const int h = std::abs(Round(static_cast<double>(printed.bottom) - printed.top));
  if (composite.Empty() || w == 0 || h == 0)
    throw Error("The picture to print has no width or no height: give it a size first.");
  const int x = Round(printed.left), y = Round(printed.top);
  const Rect on_page = Rect{x, y, x + w, y + h}.Intersect({0, 0, page.width, page.height});
  if (on_page.Empty()) throw Error("The picture lies outside the page: move it onto the page.");

  PrintPiece piece;
  piece.picture.SetSize(on_page.Width(), on_page.Height());
  Bitmap32& picture = piece.picture;
  // Copied nearest, then laid on paper white: where the composite is
  // transparent the paper shows, as blending onto white would show it.
  const Rect placed = Rect{x, y, x + w, y + h}.Offset(-on_page.left, -on_page.top);
  // The composite is const, so a copy is made only when its mode or filter differs from opaque
  // nearest.
  if (composite.draw_mode == DrawMode::dmOpaque &&
      composite.stretch_filter == StretchFilter::sfNearest) {
    composite.StretchOnto(picture, placed);
  } else {
    Bitmap32 copied = composite;
    copied.draw_mode = DrawMode::dmOpaque;
    copied.stretch_filter = StretchFilter::sfNearest;
    copied.StretchOnto(picture, placed);
  }
  LayOnPaper(picture);
  piece.x = on_page.left;
  piece.y = on_page.top;
  return piece;
}

}  // namespace lumetta
