/*
 * Warps a picture onto one of 8 perspective templates. TemplateCorners scales each template's four
 * corners (top-left, top-right, bottom-right, bottom-left) to the picture's size.
 * PerspectiveComposed then maps a copy of the picture, its outer pixel ring made fully
 * transparent, bilinearly into that quad over a transparent white canvas of the same size.
 */
#include "core/composition/quad_warp.h"

#include <string>

#include "core/error.h"
#include "core/geometry/free_rotation.h"

namespace lumetta {
namespace {

constexpr Color32 kTransparentWhiteColor = 0x00FFFFFFu;

// Alpha 0 on columns 0 and W - 1 and rows 0 and H - 1, colors kept.
void ClearOuterRing(Bitmap32& b) {
  const int w = b.Width(), h = b.Height();
  // An empty bitmap has no rows, so Row(h - 1) cannot be taken.
  if (w == 0 || h == 0) return;
  constexpr Color32 kColorOnly = 0x00FFFFFFu;
  for (int x = 0; x < w; ++x) {
    // The mask keeps the three low color bytes and zeroes the top byte, which is the alpha.
    b.Row(0)[x] &= kColorOnly;
    b.Row(h - 1)[x] &= kColorOnly;
  }
  for (int y = 0; y < h; ++y) {
    b.Row(y)[0] &= kColorOnly;
    b.Row(y)[w - 1] &= kColorOnly;
  }
}

}  // namespace

// Several vertical offsets are fractions of the width, and template 7's
// horizontal ones fractions of the height: that is how the templates look.
std::array<Point2, 4> TemplateCorners(int index, int width, int height) {
  const double W = width, H = height;
  switch (index) {
    case 0:
      // For 800 x 600 this gives (120, 80), (680, 80), (776, 520) and (24, 520): a trapezoid
      // narrower at the top.
      return {{{0.15 * W, 0.1 * W},
               {W - 0.15 * W, 0.1 * W},
               {W - 0.03 * W, H - 0.1 * W},
               {0.03 * W, H - 0.1 * W}}};
    case 1:
      return {{{0.03 * W, 0.1 * W},
               {W - 0.03 * W, 0.1 * W},
               {W - 0.15 * W, H - 0.1 * W},
               {0.15 * W, H - 0.1 * W}}};
    case 2:
      return {{{0.03 * W, 0.03 * W},
               {W - 0.03 * W, 0.15 * H},
               {W - 0.03 * W, H - 0.03 * W},
               {0.03 * W, H - 0.15 * H}}};
    case 3:
      return {{{0.06 * W, 0.03 * W},
               {W - 0.06 * W, 0.15 * H},
               {W - 0.06 * W, H - 0.15 * H},
               {0.06 * W, H - 0.03 * W}}};
    case 4:
      return {{{0.06 * W, 0.15 * H},
               {W - 0.06 * W, 0.03 * W},
               {W - 0.06 * W, H - 0.15 * H},
               {0.06 * W, H - 0.03 * W}}};
    case 5:
      return {{{0.2 * W, 0.15 * H}, {W - 0.2 * W, 0}, {W, H}, {0, H - 0.15 * H}}};
    case 6:
      return {{{0.25 * W, 0.15 * H}, {W, 0}, {W, H}, {0.25 * W, H - 0.15 * H}}};
    case 7:
      return {{{0.02 * H, 0.02 * H},
               {W - 0.02 * H, 0.1 * H},
               {W - 0.3 * W, H - 0.02 * H},
               {0.15 * W, H - 0.25 * H}}};
    default:
      // Templates are numbered from 1 in the message, so index 8 reports template 9.
      throw Error("There is no composition template " + std::to_string(index + 1) + ".");
  }
}

Bitmap32 PerspectiveComposed(const Bitmap32& picture, int index) {
  const int w = picture.Width(), h = picture.Height();
  // The corners are computed before the empty check, so an unknown template throws even for an
  // empty picture.
  const std::array<Point2, 4> corners = TemplateCorners(index, w, h);
  Bitmap32 composed(w, h);
  composed.Clear(kTransparentWhiteColor);
  if (w == 0 || h == 0) return composed;
  // The copy keeps the caller's picture, alpha included, as it was.
  Bitmap32 source = picture;
  // With the border transparent, bilinear samples along the quad's sides fade towards alpha 0
  // instead of ending in a hard opaque edge.
  ClearOuterRing(source);
  const Point2 quad[4] = {corners[0], corners[1], corners[2], corners[3]};
  // The source rectangle (0, 0) to (w, h) maps corner by corner onto the quad. Wherever the warp
  // leaves `composed` untouched, it keeps its transparent white.
  TransformBitmap(source, composed, Matrix3::RectToQuad(w, h, quad), TransformSampling::kBilinear);
  return composed;
}

}  // namespace lumetta
