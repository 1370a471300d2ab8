#include "core/geometry/resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/effects/filters/parallel_rows.h"
#include "core/error.h"
#include "core/image/blank_like.h"

namespace lumetta {
namespace {

constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;

// For each destination coordinate, the first source coordinate it reads and
// its weights; taps are `taps` wide for every coordinate, clamped at the edges
// by repeating the outermost index.
struct Taps {
  int taps = 0;
  std::vector<int> index;            // taps per coordinate
  std::vector<std::int16_t> weight;  // taps per coordinate, summing to kWeightOne
};

double Tent(double x) {
  x = std::fabs(x);
  return x < 1 ? 1 - x : 0;
}

double CatmullRom(double x) {
  x = std::fabs(x);
  if (x < 1) return (1.5 * x - 2.5) * x * x + 1;
  if (x < 2) return ((-0.5 * x + 2.5) * x - 4) * x + 2;
  return 0;
}

Taps MakeTaps(int from, int to, ResampleFilter filter) {
  const double scale = static_cast<double>(from) / to;
  const double stretch = scale > 1 ? scale : 1;
  const double radius = (filter == ResampleFilter::kSpline ? 2.0 : 1.0) * stretch;
  Taps t;
  t.taps = static_cast<int>(std::ceil(radius)) * 2 + 1;
  t.index.resize(std::size_t(to) * t.taps);
  t.weight.resize(std::size_t(to) * t.taps);
  std::vector<double> w(t.taps);
  for (int i = 0; i < to; ++i) {
    const double centre = (i + 0.5) * scale - 0.5;
    const int first = static_cast<int>(std::floor(centre - radius)) + 1;
    double sum = 0;
    for (int k = 0; k < t.taps; ++k) {
      const double x = (first + k - centre) / stretch;
      w[k] = filter == ResampleFilter::kSpline ? CatmullRom(x) : Tent(x);
      sum += w[k];
    }
    // Rounding leaves the sum a few units off; the largest weight takes the
    // difference so that a flat picture stays flat.
    int total = 0, largest = 0;
    for (int k = 0; k < t.taps; ++k) {
      const int q = static_cast<int>(std::lround(w[k] / sum * kWeightOne));
      t.weight[std::size_t(i) * t.taps + k] = static_cast<std::int16_t>(q);
      total += q;
      if (w[k] > w[largest]) largest = k;
      const int at = first + k;
      t.index[std::size_t(i) * t.taps + k] = at < 0 ? 0 : (at >= from ? from - 1 : at);
    }
    t.weight[std::size_t(i) * t.taps + largest] += static_cast<std::int16_t>(kWeightOne - total);
  }
  return t;
}

inline std::uint8_t Store(int sum) {
  const int v = (sum + kWeightOne / 2) >> kWeightBits;
  return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// One source row filtered across into `width` pixels of `out`.
void FilterRow(const std::uint8_t* in, std::uint8_t* out, int width, const Taps& t) {
  const int* index = t.index.data();
  const std::int16_t* weight = t.weight.data();
  for (int x = 0; x < width; ++x, index += t.taps, weight += t.taps) {
    int b = 0, g = 0, r = 0, a = 0;
    for (int k = 0; k < t.taps; ++k) {
      const std::uint8_t* p = in + std::size_t(index[k]) * 4;
      const int wk = weight[k];
      b += p[0] * wk;
      g += p[1] * wk;
      r += p[2] * wk;
      a += p[3] * wk;
    }
    out[0] = Store(b);
    out[1] = Store(g);
    out[2] = Store(r);
    out[3] = Store(a);
    out += 4;
  }
}

// Destination row `y` from the rows its taps name, column by column.
// `sum` is the caller's scratch row of Width() * 4 ints.
void FilterColumn(const Bitmap32& in, std::uint8_t* out, int y, const Taps& t, int* sum) {
  const int* index = t.index.data() + std::size_t(y) * t.taps;
  const std::int16_t* weight = t.weight.data() + std::size_t(y) * t.taps;
  const int bytes = in.Width() * 4;
  std::fill_n(sum, bytes, 0);
  for (int k = 0; k < t.taps; ++k) {
    const int wk = weight[k];
    if (wk == 0) continue;
    const auto* row = reinterpret_cast<const std::uint8_t*>(in.Row(index[k]));
    int* s = sum;
    for (int i = 0; i < bytes; ++i) s[i] += row[i] * wk;
  }
  for (int i = 0; i < bytes; ++i) out[i] = Store(sum[i]);
}

Bitmap32 Nearest(const Bitmap32& source, Bitmap32&& result) {
  const int w = result.Width();
  std::vector<int> column(w);
  for (int x = 0; x < w; ++x)
    column[x] = static_cast<int>((std::int64_t{2 * x + 1} * source.Width()) / (2 * w));
  ParallelFor(result.Height(), std::int64_t{w} * 4, [&](std::int64_t begin, std::int64_t end) {
    for (std::int64_t y = begin; y < end; ++y) {
      const Color32* in = source.Row(
          static_cast<int>((std::int64_t{2 * y + 1} * source.Height()) / (2 * result.Height())));
      Color32* out = result.Row(static_cast<int>(y));
      for (int x = 0; x < w; ++x) out[x] = in[column[x]];
    }
  });
  return std::move(result);
}

}  // namespace

Bitmap32 Resample(const Bitmap32& source, int width, int height, ResampleFilter filter) {
  if (source.Empty()) throw Error("There is no picture to resize.");
  if (width < 1 || height < 1) throw Error("A picture must be at least 1 x 1 pixels.");
  CheckPictureSize(width, height);
  Bitmap32 result = BlankLike(source, width, height);
  if (filter == ResampleFilter::kNearest) return Nearest(source, std::move(result));

  const Taps across = MakeTaps(source.Width(), width, filter);
  const Taps down = MakeTaps(source.Height(), height, filter);
  Bitmap32 middle(width, source.Height());
  ParallelFor(source.Height(), std::int64_t{source.Width()} * 4,
              [&](std::int64_t begin, std::int64_t end) {
                for (std::int64_t y = begin; y < end; ++y)
                  FilterRow(reinterpret_cast<const std::uint8_t*>(source.Row(int(y))),
                            reinterpret_cast<std::uint8_t*>(middle.Row(int(y))), width, across);
              });
  ParallelFor(height, std::int64_t{width} * 4 * down.taps,
              [&](std::int64_t begin, std::int64_t end) {
                std::vector<int> sum(std::size_t(width) * 4);
                for (std::int64_t y = begin; y < end; ++y)
                  FilterColumn(middle, reinterpret_cast<std::uint8_t*>(result.Row(int(y))), int(y),
                               down, sum.data());
              });
  return result;
}

}  // namespace lumetta
