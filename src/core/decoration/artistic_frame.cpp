#include "core/decoration/artistic_frame.h"

#include "core/error.h"
#include "core/image/blank_like.h"
#include "core/image/quarter_turns.h"
#include "core/image/rounding.h"

namespace lumetta {
namespace {

// `n` pixels of frame standing for `border` pixels of picture, over `length`.
int AtTileScale(int n, int border, int length) {
  return Round(static_cast<double>(n) / border * length);
}

// `count` copies of the square `tile` side by side, or stacked.
Bitmap32 Strip(const Bitmap32& tile, int count, bool stacked) {
  const int n = tile.Width();
  Bitmap32 strip(stacked ? n : count * n, stacked ? count * n : n);
  for (int i = 0; i < count; ++i) tile.DrawOnto(strip, stacked ? 0 : i * n, stacked ? i * n : 0);
  return strip;
}

// Squeezes the strip into `r` of the canvas; an edge with no length (a
// canvas narrower than two tiles) or a strip of no copies draws nothing.
void StripInto(Bitmap32& canvas, const Bitmap32& tile, int count, bool stacked, const Rect& r) {
  if (count <= 0 || r.right <= r.left || r.bottom <= r.top) return;
  Strip(tile, count, stacked).StretchOnto(canvas, r);
}

// The pixels (x, y) of the n x n corner square at (left, top) for which
// `take(x, y)` holds take `from`'s pixel (x, y); writes outside the canvas
// are dropped.
template <typename Take>
void Corner(Bitmap32& canvas, int left, int top, const Bitmap32& from, Take take) {
  const int n = from.Width();
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (take(x, y)) canvas.SetPixel(left + x, top + y, from.Row(y)[x]);
}

}  // namespace

FramingSizes FramingSizesFor(int w, int h, int tw, int th, int percent, bool keep) {
  if (tw <= 0 || tw != th)
    throw Error("The frame tile must be square; this one is " + std::to_string(tw) + " x " +
                std::to_string(th) + " pixels.");
  const int n = tw;
  FramingSizes s;
  const int a0 = Round(percent / 100.0 * w);
  if (!keep) {
    s.a = a0;
  } else {
    s.a = w < h ? Round(a0 / 1.3) : a0;
    s.b = Round(s.a / (static_cast<double>(w) / h));
  }
  if (s.a <= 0 || (keep && s.b <= 0)) throw Error("The picture is too small for this frame size.");
  if (!keep) {
    s.cw = AtTileScale(n, s.a, w + 2 * s.a);
    s.ch = AtTileScale(n, s.a, h + 2 * s.a);
    s.rw = w + 2 * s.a;
    s.rh = h + 2 * s.a;
  } else {
    // A portrait picture is framed b thick all round, any other a thick;
    // the landscape result is two pixels narrower, as the frames were made.
    const int scale = w < h ? s.b : s.a;
    s.cw = AtTileScale(n, scale, w + 2 * s.a);
    s.ch = AtTileScale(n, scale, h + 2 * s.b);
    s.rw = w < h ? w + 2 * s.a : w + 2 * s.a - 2;
    s.rh = h + 2 * s.b;
  }
  if (s.cw <= 0 || s.ch <= 0) throw Error("The picture is too small for this frame size.");
  return s;
}

Bitmap32 MitredFrame(const Bitmap32& tile, int cw, int ch) {
  const int n = tile.Width();
  Bitmap32 c(cw, ch);
  const int iw = cw - 2 * n, ih = ch - 2 * n;
  const int cx = Round(static_cast<double>(cw) / n), cy = Round(static_cast<double>(ch) / n);
  const int right = cw - n, bottom = ch - n;
  StripInto(c, tile, cx, false, {n, 0, n + iw, n});
  const Bitmap32 f1 = FlipRows(tile);
  Corner(c, right, bottom, f1, [](int x, int y) { return x <= y; });
  Corner(c, 0, bottom, f1, [n](int x, int y) { return x >= n - 1 - y; });
  StripInto(c, f1, cx, false, {n, bottom, n + iw, ch});
  const Bitmap32 r1 = TurnClockwise(tile);
  StripInto(c, r1, cy, true, {right, n, cw, n + ih});
  Corner(c, right, 0, r1, [n](int x, int y) { return x >= n - 1 - y; });
  Corner(c, right, 0, tile, [n](int x, int y) { return x <= n - 1 - y; });
  Corner(c, right, bottom, r1, [](int x, int y) { return x >= y; });
  const Bitmap32 l1 = TurnCounterClockwise(tile);
  StripInto(c, l1, cy, true, {0, n, n, n + ih});
  Corner(c, 0, 0, l1, [](int x, int y) { return x <= y; });
  Corner(c, 0, 0, tile, [](int x, int y) { return x >= y; });
  Corner(c, 0, bottom, l1, [n](int x, int y) { return x <= n - 1 - y; });
  return c;
}

Bitmap32 FramedPicture(const Bitmap32& picture, const Bitmap32& tile, int percent, bool keep) {
  const FramingSizes s = FramingSizesFor(picture.Width(), picture.Height(), tile.Width(),
                                         tile.Height(), percent, keep);
  Bitmap32 frame = MitredFrame(tile, s.cw, s.ch);
  frame.stretch_filter = StretchFilter::sfLinear;
  Bitmap32 result = BlankLike(picture, s.rw, s.rh);
  if (keep) {
    // The frame's inner part overlaps the photo on its two narrower sides.
    frame.draw_mode = DrawMode::dmBlend;
    picture.DrawOnto(result, s.a - 1, s.b);
    frame.StretchOnto(result, result.BoundsRect());
  } else {
    frame.StretchOnto(result, result.BoundsRect());
    picture.DrawOnto(result, s.a, s.a);
  }
  return result;
}

}  // namespace lumetta
