#include "core/effects/accent.h"

#include "core/effects/row_blend.h"
#include "core/effects/texture_stretch.h"
#include "core/error.h"
#include "core/image/rounding.h"

namespace lumetta {
namespace {

// Where the mask is white the weight is 255, which replaces the pixel by the
// one before the effect, its alpha made 255 by the mask's intensity.
void Restore(const Color32* pre_effect, Color32* row, int from, int to) {
  for (int x = from; x < to; ++x) row[x] = pre_effect[x] | 0xFF000000u;
}

// A white mask with a black rectangle weighs 255 or 0 and nothing between, so
// the blend is a copy of the white part.
void BlendRectangle(Bitmap32& picture, const Bitmap32& pre_effect, const AccentSettings& s) {
  const int w = picture.Width(), h = picture.Height();
  const int m = AccentMargin(w, s.thickness);
  if (s.border) {
    const int lines = AccentBorderLines(w);
    for (int j = 0; j <= lines; ++j)
      picture.FrameRect(m - j, m - j, w - m + j, h - m + j, kOpaqueWhite);
  }
  const Rect black = Rect{m, m, w - m, h - m}.Intersect(picture.BoundsRect());
  // Only Edges inverts the mask: the rectangle comes back, the edges keep the effect.
  const bool restore_inside = s.accent == AccentArea::kOnlyEdges;
  for (int y = 0; y < h; ++y) {
    const Color32* pre = pre_effect.Row(y);
    Color32* row = picture.Row(y);
    const bool crosses = !black.Empty() && y >= black.top && y < black.bottom;
    if (restore_inside) {
      if (crosses) Restore(pre, row, black.left, black.right);
    } else if (!crosses) {
      Restore(pre, row, 0, w);
    } else {
      Restore(pre, row, 0, black.left);
      Restore(pre, row, black.right, w);
    }
  }
}

void BlendMaskPicture(EffectHost& host, Bitmap32& picture, const Bitmap32& pre_effect,
                      const char* mask_name, bool inverted) {
  const Bitmap32 mask = host.LoadDataPicture(mask_name);
  StretchedIntensity weights(mask, picture.Width(), picture.Height(), inverted);
  for (int y = 0; y < picture.Height(); ++y)
    BlendThroughWeights(pre_effect.Row(y), weights.Row(y), picture.Row(y), picture.Width());
}

}  // namespace

int AccentMargin(int width, int thickness) {
  return Round(static_cast<double>(width) * thickness / 100);
}

int AccentBorderLines(int width) { return Round(width / 400.0); }

void BlendAccent(EffectHost& host, const Bitmap32& pre_effect, const AccentSettings& settings) {
  Bitmap32& picture = host.MainPicture();
  if (pre_effect.Width() != picture.Width() || pre_effect.Height() != picture.Height())
    throw Error("The accent cannot be applied: the picture changed its size during the effect.");
  switch (settings.accent) {
    case AccentArea::kAllImage:
      return;
    case AccentArea::kOnlyEdges:
    case AccentArea::kOnlyCenter:
      return BlendRectangle(picture, pre_effect, settings);
    case AccentArea::kOvalEdges:
      return BlendMaskPicture(host, picture, pre_effect, "Svet/IrisRound.jpg", false);
    case AccentArea::kOvalCenter:
      return BlendMaskPicture(host, picture, pre_effect, "Svet/IrisRound.jpg", true);
    case AccentArea::kTopPart:
      return BlendMaskPicture(host, picture, pre_effect, "Svet/02.jpg", true);
    case AccentArea::kBottomPart:
      return BlendMaskPicture(host, picture, pre_effect, "Svet/02.jpg", false);
  }
}

}  // namespace lumetta
