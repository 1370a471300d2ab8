#include "core/decoration/borders.h"

#include <algorithm>

#include "core/composition/fills.h"
#include "core/image/blank_like.h"
#include "core/image/rounding.h"

namespace lumetta {

Bitmap32 SimpleBordered(const Bitmap32& picture, const SimpleBorderSettings& s,
                        const std::function<void(Bitmap32& canvas)>& fill_background) {
  const int w = picture.Width(), h = picture.Height();
  // Whole products first, then the division: the rounding sees the exact half.
  const int bh = Round(static_cast<double>(std::int64_t{s.width_percent} * w) / 100);
  const int bv = Round(static_cast<double>(std::int64_t{s.height_percent} * w) / 100);
  Bitmap32 canvas(w + 2 * bh, h + 2 * bv);
  fill_background(canvas);
  const Color32 contour = FromWinColor(s.contour);
  if (s.inner) {
    // As deep as the horizontal border says, also at the top and bottom,
    // where it may run past a shallower border: FillRect clips.
    const int d = Round(static_cast<double>(std::int64_t{s.thickness} * bh) / 100);
    canvas.FillRect(bh - d, bv - d, bh + w + d, bv + h + d, contour);
  }
  if (s.outer) {
    const int n = Round(static_cast<double>(std::int64_t{bh} * s.thickness) / 100);
    const int cw = canvas.Width(), ch = canvas.Height();
    for (int i = 0; i < n; ++i) canvas.FrameRect(i, i, cw - i, ch - i, contour);
  }
  picture.DrawOnto(canvas, bh, bv);
  return canvas;
}

Bitmap32 LayerBordered(const Bitmap32& target, const LayerBorderSettings& s) {
  const int wd = std::max(0, s.width);
  const int ci = std::clamp(s.contour_width, 0, std::max(0, wd - 1));
  const int w = target.Width(), h = target.Height();
  Bitmap32 canvas = BlankLike(target, w + 2 * wd, h + 2 * wd);
  if (s.ornament)
    TileFileOver(s.pattern_file, canvas);
  else
    canvas.Clear(FromWinColor(s.border));
  canvas.FillRect(wd - ci, wd - ci, wd + w + ci, wd + h + ci, FromWinColor(s.contour));
  target.DrawOnto(canvas, wd, wd);
  return canvas;
}

}  // namespace lumetta
