/*
 * Makes turned and mirrored copies of a Bitmap32 by moving pixels into a BlankLike result of the
 * new size.
 */
#include "core/image/quarter_turns.h"

#include <algorithm>

#include "core/image/blank_like.h"

namespace lumetta {
// Written row by row of the destination, so the writes stay sequential and
// only the reads stride down a source column.
Bitmap32 TurnClockwise(const Bitmap32& source) {
  const int w = source.Width();
  const int h = source.Height();
  Bitmap32 result = BlankLike(source, h, w);
  for (int y = 0; y < w; ++y) {
    Color32* out = result.Row(y);
    // Result row y is source column y read bottom up, one source row (w pixels) back per step; for
    // w=3, h=2, result row 0 is source (0,1) then (0,0).
    const Color32* in = source.Bits() + std::int64_t{h - 1} * w + y;
    for (int x = 0; x < h; ++x, in -= w) out[x] = *in;
  }
  return result;
}

Bitmap32 TurnCounterClockwise(const Bitmap32& source) {
  const int w = source.Width();
  const int h = source.Height();
  Bitmap32 result = BlankLike(source, h, w);
  for (int y = 0; y < w; ++y) {
    Color32* out = result.Row(y);
    // Result row y is source column w-1-y read top down, so the rightmost source column becomes
    // the top row.
    const Color32* in = source.Bits() + (w - 1 - y);
    for (int x = 0; x < h; ++x, in += w) out[x] = *in;
  }
  return result;
}

Bitmap32 FlipRows(const Bitmap32& source) {
  const int h = source.Height();
  Bitmap32 result = BlankLike(source, source.Width(), h);
  for (int y = 0; y < h; ++y) std::copy_n(source.Row(h - 1 - y), source.Width(), result.Row(y));
  return result;
}

Bitmap32 FlipColumns(const Bitmap32& source) {
  const int w = source.Width();
  Bitmap32 result = BlankLike(source, w, source.Height());
  for (int y = 0; y < source.Height(); ++y)
    std::reverse_copy(source.Row(y), source.Row(y) + w, result.Row(y));
  return result;
}

}  // namespace lumetta
