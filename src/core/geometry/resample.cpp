/*
 * Resizes a bitmap. Nearest copies the source pixel under each new pixel's centre. The other
 * filters run as two separable passes. FilterAcross filters along rows and FilterDown along
 * columns, each using taps from MakeResampleTaps. Rows are split over threads by ParallelFor. The
 * intermediate bitmap has one axis at its new size and the other at its old size.
 */
#include "core/geometry/resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/effects/filters/parallel_rows.h"
#include "core/error.h"
#include "core/geometry/resample_passes.h"
#include "core/image/blank_like.h"

namespace lumetta {
namespace {

// Rows of `source` filtered across into the rows of `result`.
void FilterAcross(const Bitmap32& source, Bitmap32& result, ResampleFilter filter) {
  const int width = result.Width();
  // The taps are built once and only read by every worker.
  const ResampleTaps taps = MakeResampleTaps(source.Width(), width, filter);
  ParallelFor(Writes(result), source.Height(), std::int64_t{source.Width()} * 4,
              [&](std::int64_t begin, std::int64_t end) {
                for (std::int64_t y = begin; y < end; ++y)
                  ResampleAcross(reinterpret_cast<const std::uint8_t*>(source.Row(int(y))),
                                 reinterpret_cast<std::uint8_t*>(result.Row(int(y))), width, taps);
              });
}

// Columns of `source` filtered down into the rows of `result`.
void FilterDown(const Bitmap32& source, Bitmap32& result, ResampleFilter filter) {
  const ResampleTaps taps = MakeResampleTaps(source.Height(), result.Height(), filter);
  const int bytes = source.Width() * 4;
  // Each destination row reads taps source rows, so its cost grows with taps as well as width.
  ParallelFor(Writes(result), result.Height(), std::int64_t{bytes} * taps.taps,
              [&](std::int64_t begin, std::int64_t end) {
                // Each range gets its own buffer of row pointers, so workers share nothing they
                // write.
                std::vector<const std::uint8_t*> rows(std::size_t(taps.taps));
                for (std::int64_t y = begin; y < end; ++y) {
                  // The taps hold taps entries per coordinate, and first is where row y's entries
                  // start.
                  const std::size_t first = std::size_t(y) * taps.taps;
                  for (int k = 0; k < taps.taps; ++k)
                    rows[std::size_t(k)] =
                        reinterpret_cast<const std::uint8_t*>(source.Row(taps.index[first + k]));
                  ResampleDown(rows.data(), taps.weight.data() + first, taps.taps,
                               reinterpret_cast<std::uint8_t*>(result.Row(int(y))), bytes);
                }
              });
}

Bitmap32 Nearest(const Bitmap32& source, Bitmap32&& result) {
  const int w = result.Width();
  std::vector<int> column(w);
  for (int x = 0; x < w; ++x)
    column[x] = static_cast<int>((std::int64_t{2 * x + 1} * source.Width()) / (2 * w));
  ParallelFor(Writes(result), result.Height(), std::int64_t{w} * 4,
              [&](std::int64_t begin, std::int64_t end) {
                for (std::int64_t y = begin; y < end; ++y) {
                  const Color32* in = source.Row(static_cast<int>(
                      (std::int64_t{2 * y + 1} * source.Height()) / (2 * result.Height())));
                  Color32* out = result.Row(static_cast<int>(y));
                  for (int x = 0; x < w; ++x) out[x] = in[column[x]];
                }
              });
  // result is a named rvalue reference, so it is moved out explicitly.
  return std::move(result);
}

}  // namespace

Bitmap32 Resample(const Bitmap32& source, int width, int height, ResampleFilter filter) {
  // These checks come before BlankLike, so a bad size throws before any bitmap is allocated.
  if (source.Empty()) throw Error("There is no picture to resize.");
  if (width < 1 || height < 1) throw Error("A picture must be at least 1 x 1 pixels.");
  CheckPictureSize(width, height);
  Bitmap32 result = BlankLike(source, width, height);
  if (filter == ResampleFilter::kNearest) return Nearest(source, std::move(result));

  // Filtering across gathers each tap pixel by pixel while filtering down runs
  // sixteen channels at a time, so when the height shrinks it goes first and
  // leaves fewer rows to filter across.
  if (height < source.Height()) {
    // For example, 1000 x 1000 to 500 x 500 goes to 1000 x 500 first, so only 500 rows are
    // filtered across.
    Bitmap32 shorter(source.Width(), height);
    FilterDown(source, shorter, filter);
    FilterAcross(shorter, result, filter);
  } else {
    // For example, 100 x 100 to 50 x 200 goes across to 50 x 100, then down to 50 x 200.
    Bitmap32 wider(width, source.Height());
    FilterAcross(source, wider, filter);
    FilterDown(wider, result, filter);
  }
  return result;
}

}  // namespace lumetta
