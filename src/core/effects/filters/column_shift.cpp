#include "core/effects/filters/column_shift.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/effects/filters/parallel_rows.h"
#include "core/image/pixel_buffer.h"

namespace lumetta {
namespace {

// Rows [top, bottom) from the bottom up. A row is written only after every
// row above it in the band has been read from, so the band needs no copy of
// itself; the rows above the band, which the band above rewrites meanwhile,
// are read from `above`, their copy from before anything moved.
void ShiftBand(Picture24& picture, const std::vector<std::int64_t>& offset, int reach, int first,
               int last, int top, int bottom, const std::uint8_t* above) {
  const int w = picture.Width();
  const std::int64_t stride = picture.Stride();
  const int min_shift = static_cast<int>(*std::min_element(offset.begin(), offset.end()) / stride);
  for (int y = bottom - 1; y >= top; --y) {
    std::uint8_t* row = picture.Row(y);
    // Rows far enough from the band's top and from the ends of the moving
    // rows take every column without a test.
    const bool plain = y - reach >= top && y - reach >= first && y - min_shift <= last;
    for (int x = 0; x < w; ++x) {
      std::uint8_t* to = row + 3 * std::int64_t{x};
      const std::uint8_t* from = to - offset[x];
      if (!plain) {
        const std::int64_t from_row = y - offset[x] / stride;
        if (from_row < first || from_row > last) continue;
        if (from_row < top)
          from = above + (from_row - (top - reach)) * stride + 3 * std::int64_t{x};
      }
      to[0] = from[0], to[1] = from[1], to[2] = from[2];
    }
  }
}

}  // namespace

void ShiftColumnsDown(Picture24& picture, const std::vector<int>& shift, int first, int last) {
  if (picture.Empty() || last < first) return;
  const int h = picture.Height();
  const std::int64_t stride = picture.Stride();
  std::vector<std::int64_t> offset(shift.size());
  for (std::size_t x = 0; x < shift.size(); ++x) offset[x] = shift[x] * stride;
  const int reach = *std::max_element(shift.begin(), shift.end());

  // Each band keeps the `reach` rows above it as they were before any band
  // starts writing; the top band has none above it that it could read.
  const int parts = ParallelParts(h, stride);
  std::vector<PixelBuffer> above(parts);
  for (int i = 1; i < parts; ++i) {
    const int top = static_cast<int>(PartBegin(h, parts, i));
    above[i] = PixelBuffer(static_cast<std::size_t>(reach * stride));
    for (int r = 0; r < reach; ++r)
      if (top - reach + r >= 0)
        std::memcpy(above[i].data() + r * stride, picture.Row(top - reach + r),
                    static_cast<std::size_t>(stride));
  }
  RunParts(Writes(picture), parts, [&](int i) {
    ShiftBand(picture, offset, reach, first, last, static_cast<int>(PartBegin(h, parts, i)),
              static_cast<int>(PartBegin(h, parts, i + 1)), above[i].data());
  });
}

}  // namespace lumetta
