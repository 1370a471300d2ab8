/*
 * Draws a source bitmap stretched onto a destination rectangle, computing only the part inside the
 * clip. ScaledDraw trims the clip to the rectangle and the buffer, then picks one of three paths:
 * a straight row copy for equal sizes, nearest sampling, or bilinear sampling. The two scaling
 * paths build per-column source tables once in the caller's ScalerScratch, sized by Reserve. They
 * reuse a filtered source line for every destination row that maps to the same source row. Each
 * finished line goes out through PutLine, which copies or blends by the source's draw mode and
 * master alpha.
 */
#include "core/document/view_scaler.h"

#include <algorithm>
#include <cstring>

#include "core/document/scaler_kernels.h"

namespace lumetta {
namespace {

// dmOpaque copies the line as it is, alpha included; any other mode blends it with the source's
// master alpha.
void PutLine(const Bitmap32& src, const Color32* line, Color32* dst, int count) {
  if (src.draw_mode == DrawMode::dmOpaque)
    std::memcpy(dst, line, static_cast<std::size_t>(count) * sizeof(Color32));
  else
    BlendLine(line, dst, count, src.master_alpha);
}

// The source position of destination pixel `k` (counted from the edge of the
// destination rectangle) in 16.16 fixed point, sampling at pixel centres.
inline std::int64_t SourcePos(std::int64_t k, int src_len, int dst_len) {
  // Maps the centre of destination pixel k, (k + 0.5) * src_len / dst_len, then subtracts half a
  // pixel so that 0 means the centre of source pixel 0. For example, src_len 2, dst_len 4, k 0
  // gives 131072 / 8 - 32768 = -16384, that is -0.25. The 64-bit math keeps k * src_len << 16 from
  // overflowing on large pictures.
  return ((2 * k + 1) * src_len << 16) / (2 * std::int64_t{dst_len}) - (1 << 15);
}

// Positions before the first centre or past the last one fall outside the bitmap, so they take the
// edge row or column; limit must be above 0, which ScaledDraw's empty-source check ensures.
inline int ClampIndex(std::int64_t v, int limit) {
  return static_cast<int>(std::clamp<std::int64_t>(v, 0, limit - 1));
}

// The area lies inside dst_rect, so y - dst_rect.top and the column offset are valid source
// indices.
void SameSize(const Bitmap32& src, Bitmap32& dst, const Rect& dst_rect, const Rect& clip) {
  for (int y = clip.top; y < clip.bottom; ++y)
    PutLine(src, src.Row(y - dst_rect.top) + (clip.left - dst_rect.left), dst.Row(y) + clip.left,
            clip.Width());
}

void NearestDraw(const Bitmap32& src, Bitmap32& dst, const Rect& dst_rect, const Rect& clip,
                 ScalerScratch& s) {
  const int n = clip.Width();
  int* cols = s.col0.data();
  // Adding half a pixel before the shift rounds the position to the nearest source pixel centre
  // instead of flooring it.
  for (int i = 0; i < n; ++i)
    cols[i] = ClampIndex(
        (SourcePos(clip.left + i - dst_rect.left, src.Width(), dst_rect.Width()) + (1 << 15)) >> 16,
        src.Width());
  Color32* line = s.line.data();
  // -1 forces a gather on the first row; after that a zoomed-in view reuses the gathered line
  // while consecutive destination rows share a source row.
  int cached_row = -1;
  for (int y = clip.top; y < clip.bottom; ++y) {
    const std::int64_t sy = SourcePos(y - dst_rect.top, src.Height(), dst_rect.Height());
    const int row = ClampIndex((sy + (1 << 15)) >> 16, src.Height());
    if (row != cached_row) {
      const Color32* from = src.Row(row);
      for (int i = 0; i < n; ++i) line[i] = from[cols[i]];
      cached_row = row;
    }
    PutLine(src, line, dst.Row(y) + clip.left, n);
  }
}

void HorizontalLerp(const Color32* row, const ScalerScratch& s, Color32* out, int n) {
  GatherMix(row, s.col0.data(), s.col1.data(), s.frac.data(), out, n);
}

void LinearDraw(const Bitmap32& src, Bitmap32& dst, const Rect& dst_rect, const Rect& clip,
                ScalerScratch& s) {
  const int n = clip.Width();
  for (int i = 0; i < n; ++i) {
    const std::int64_t sx = SourcePos(clip.left + i - dst_rect.left, src.Width(), dst_rect.Width());
    // col0 and col1 are the neighbouring source columns and frac is the 8-bit fraction between
    // them, from bits 8..15. For example, 1.5 (0x18000) gives columns 1 and 2 and frac 128.
    s.col0[i] = ClampIndex(sx >> 16, src.Width());
    s.col1[i] = ClampIndex((sx >> 16) + 1, src.Width());
    s.frac[i] = static_cast<std::uint32_t>((sx >> 8) & 0xFF);
  }
  Color32* upper = s.upper.data();
  Color32* lower = s.lower.data();
  Color32* line = s.line.data();
  int upper_row = -1;
  int lower_row = -1;
  for (int y = clip.top; y < clip.bottom; ++y) {
    const std::int64_t sy = SourcePos(y - dst_rect.top, src.Height(), dst_rect.Height());
    const int r0 = ClampIndex(sy >> 16, src.Height());
    const int r1 = ClampIndex((sy >> 16) + 1, src.Height());
    const std::uint32_t fy = static_cast<std::uint32_t>((sy >> 8) & 0xFF);
    // upper and lower hold the horizontally filtered rows r0 and r1. Moving down, the new r0 is
    // usually the old r1, so swapping the buffers reuses it rather than filtering it again.
    if (r0 != upper_row) {
      if (r0 == lower_row) {
        std::swap(upper, lower);
        std::swap(upper_row, lower_row);
      } else {
        HorizontalLerp(src.Row(r0), s, upper, n);
        upper_row = r0;
      }
    }
    if (r1 != lower_row) {
      HorizontalLerp(src.Row(r1), s, lower, n);
      lower_row = r1;
    }
    const Color32* out = upper;
    // With fy 0 the position sits exactly on row r0, so upper is the result and the vertical mix
    // is skipped.
    if (fy != 0) {
      MixLines(upper, lower, fy, line, n);
      out = line;
    }
    PutLine(src, out, dst.Row(y) + clip.left, n);
  }
}

// All six buffers are always resized together, so checking line alone is enough; they only grow.
void Reserve(ScalerScratch& s, int n) {
  const auto size = static_cast<std::size_t>(n);
  if (s.line.size() >= size) return;
  s.col0.resize(size);
  s.col1.resize(size);
  s.frac.resize(size);
  s.line.resize(size);
  s.upper.resize(size);
  s.lower.resize(size);
}

}  // namespace

void ScaledDraw(const Bitmap32& src, Bitmap32& dst, const Rect& dst_rect, const Rect& clip,
                ScalerScratch& scratch) {
  // Nothing is drawn for an empty source or rectangle, for a bitmap drawn onto itself, or for a
  // blend that is fully transparent.
  if (src.Empty() || dst_rect.Empty() || &src == &dst) return;
  if (src.draw_mode == DrawMode::dmBlend && src.master_alpha == 0) return;
  const Rect area = clip.Intersect(dst_rect).Intersect(dst.BoundsRect());
  if (area.Empty()) return;
  // Equal sizes need no scratch and no sampling: rows are copied with an offset.
  if (dst_rect.Width() == src.Width() && dst_rect.Height() == src.Height())
    return SameSize(src, dst, dst_rect, area);
  Reserve(scratch, area.Width());
  if (src.stretch_filter == StretchFilter::sfNearest)
    NearestDraw(src, dst, dst_rect, area, scratch);
  else
    LinearDraw(src, dst, dst_rect, area, scratch);
}

}  // namespace lumetta
