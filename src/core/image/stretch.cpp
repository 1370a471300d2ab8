/*
 * Draws a source rectangle of a Bitmap32 scaled onto a rectangle of another, clipped to the
 * destination's bounds. StretchOnto takes an unscaled copy-or-blend path when the sizes match and
 * the source lies inside the bitmap. Otherwise CentreMap gives a fixed-point source position for
 * every clipped column and row, and NearestRows or LinearRows sample through those maps. In
 * dmBlend mode each sampled row is built in a scratch line and then blended onto the destination;
 * in other modes it is written straight in.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/image/bitmap32.h"
#include "core/image/blend.h"
#include "core/image/progress.h"

namespace lumetta {
namespace {

// Source positions of destination columns (or rows) in 16.16 fixed point,
// sampling at pixel centres: src = src0 + (i + 0.5) * srcLen / dstLen - 0.5.
std::vector<std::int64_t> CentreMap(int dst0, int dst_len, int first, int count, int src0,
                                    int src_len) {
  std::vector<std::int64_t> map(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const std::int64_t k = first + i - dst0;
    // Measured from dst_rect's own edge (k), so a clipped map agrees with the unclipped one. Dst 2
    // wide from src 4: k=0 gives 65536 - 32768, that is 0.5, and k=1 gives 2.5; upscaling 2 to 4
    // gives -0.25 first, hence the clamping below.
    map[static_cast<std::size_t>(i)] = (std::int64_t{src0} << 16) +
                                       ((2 * k + 1) * src_len << 16) / (2 * std::int64_t{dst_len}) -
                                       (1 << 15);
  }
  return map;
}

int ClampIndex(std::int64_t v, int limit) {
  return static_cast<int>(std::clamp<std::int64_t>(v, 0, limit - 1));
}

// Nearest: the source pixel whose area holds the destination pixel's centre.
void NearestRows(const Bitmap32& src, Bitmap32& dst, const Rect& clip,
                 const std::vector<std::int64_t>& xs, const std::vector<std::int64_t>& ys) {
  std::vector<int> cols(xs.size());
  // Adding one half before the shift rounds to the nearest centre; positions past either edge
  // clamp to the bitmap's first or last pixel.
  for (std::size_t i = 0; i < xs.size(); ++i)
    cols[i] = ClampIndex((xs[i] + (1 << 15)) >> 16, src.Width());
  std::vector<Color32> line(xs.size());
  const bool blend = src.draw_mode == DrawMode::dmBlend;
  RowProgress progress(clip.top, clip.bottom);
  for (int y = clip.top; y < clip.bottom; ++y) {
    progress.Row(y);
    const Color32* s = src.Row(ClampIndex((ys[y - clip.top] + (1 << 15)) >> 16, src.Height()));
    Color32* d = dst.Row(y) + clip.left;
    Color32* out = blend ? line.data() : d;
    for (std::size_t i = 0; i < cols.size(); ++i) out[i] = s[cols[i]];
    if (blend) BlendRow(line.data(), d, clip.Width(), src.master_alpha);
  }
}

// a + (b - a) * f / 256 per channel, rounded: the blend formula with weight f.
Color32 Lerp(Color32 a, Color32 b, std::uint32_t f) { return BlendChannels(b, a, f); }

// Linear: the four nearest source pixels weighted by distance, edges clamped.
void LinearRows(const Bitmap32& src, Bitmap32& dst, const Rect& clip,
                const std::vector<std::int64_t>& xs, const std::vector<std::int64_t>& ys) {
  const std::size_t n = xs.size();
  std::vector<int> x0(n), x1(n);
  std::vector<std::uint32_t> fx(n);
  for (std::size_t i = 0; i < n; ++i) {
    // The arithmetic shift floors negatives too: -0.25 gives -1, so x0 and x1 both clamp to 0 and
    // the weight (192) mixes that pixel with itself.
    const std::int64_t floor = xs[i] >> 16;
    x0[i] = ClampIndex(floor, src.Width());
    x1[i] = ClampIndex(floor + 1, src.Width());
    fx[i] = static_cast<std::uint32_t>((xs[i] >> 8) & 0xFF);
  }
  std::vector<Color32> line(n);
  const bool blend = src.draw_mode == DrawMode::dmBlend;
  RowProgress progress(clip.top, clip.bottom);
  for (int y = clip.top; y < clip.bottom; ++y) {
    progress.Row(y);
    const std::int64_t sy = ys[y - clip.top];
    const Color32* r0 = src.Row(ClampIndex(sy >> 16, src.Height()));
    const Color32* r1 = src.Row(ClampIndex((sy >> 16) + 1, src.Height()));
    const std::uint32_t fy = static_cast<std::uint32_t>((sy >> 8) & 0xFF);
    Color32* d = dst.Row(y) + clip.left;
    Color32* out = blend ? line.data() : d;
    for (std::size_t i = 0; i < n; ++i) {
      const Color32 top = Lerp(r0[x0[i]], r0[x1[i]], fx[i]);
      const Color32 bottom = Lerp(r1[x0[i]], r1[x1[i]], fx[i]);
      // Horizontal weights first on both rows, then the vertical weight between the two results.
      out[i] = Lerp(top, bottom, fy);
    }
    if (blend) BlendRow(line.data(), d, clip.Width(), src.master_alpha);
  }
}

}  // namespace

void Bitmap32::StretchOnto(Bitmap32& dst, const Rect& dst_rect,
                           const std::optional<Rect>& src_rect) const {
  const Rect source = src_rect.value_or(BoundsRect());
  // Drawing a bitmap onto itself does nothing.
  if (Empty() || source.Empty() || dst_rect.Empty() || this == &dst) return;
  const Rect clip = dst_rect.Intersect(dst.BoundsRect());
  if (clip.Empty()) return;
  // A source rectangle reaching outside the bitmap goes through the scaled path, whose indices
  // clamp to the edges.
  if (dst_rect.Width() == source.Width() && dst_rect.Height() == source.Height() &&
      source.Intersect(BoundsRect()) == source) {
    // Same size: a plain draw of the source rectangle, no filtering.
    for (int y = clip.top; y < clip.bottom; ++y) {
      const Color32* s =
          Row(source.top + y - dst_rect.top) + source.left + clip.left - dst_rect.left;
      Color32* d = dst.Row(y) + clip.left;
      // Here every mode but dmOpaque blends, while the scaled paths blend only for dmBlend.
      if (draw_mode == DrawMode::dmOpaque)
        std::memcpy(d, s, static_cast<std::size_t>(clip.Width()) * 4);
      else
        BlendRow(s, d, clip.Width(), master_alpha);
    }
    return;
  }
  const auto xs = CentreMap(dst_rect.left, dst_rect.Width(), clip.left, clip.Width(), source.left,
                            source.Width());
  const auto ys = CentreMap(dst_rect.top, dst_rect.Height(), clip.top, clip.Height(), source.top,
                            source.Height());
  if (stretch_filter == StretchFilter::sfNearest)
    NearestRows(*this, dst, clip, xs, ys);
  else
    LinearRows(*this, dst, clip, xs, ys);
}

}  // namespace lumetta
