#include "core/geometry/resample_taps.h"

#include <algorithm>
#include <cmath>

namespace lumetta {
namespace {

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

// One coordinate's window: where it starts in the source and its weights in
// fixed point, before the zero weights at its ends are trimmed.
struct Window {
  int first = 0;
  std::vector<int> weight;
};

Window WeighCoordinate(int i, double scale, double stretch, double radius, int span,
                       ResampleFilter filter) {
  const double centre = (i + 0.5) * scale - 0.5;
  Window w{static_cast<int>(std::floor(centre - radius)) + 1, std::vector<int>(span)};
  std::vector<double> real(span);
  double sum = 0;
  for (int k = 0; k < span; ++k) {
    const double x = (w.first + k - centre) / stretch;
    real[k] = filter == ResampleFilter::kSpline ? CatmullRom(x) : Tent(x);
    sum += real[k];
  }
  // Rounding leaves the sum a few units off; the largest weight takes the
  // difference so that a flat picture stays flat.
  int total = 0, largest = 0;
  for (int k = 0; k < span; ++k) {
    w.weight[k] = static_cast<int>(std::lround(real[k] / sum * kResampleWeightOne));
    total += w.weight[k];
    if (real[k] > real[largest]) largest = k;
  }
  w.weight[largest] += kResampleWeightOne - total;
  return w;
}

// Drops the zero weights at both ends: the window of a shrink by a whole
// factor is one tap wider than the filter reaches.
void Trim(Window& w) {
  const auto nonzero = [](int v) { return v != 0; };
  const auto last = std::find_if(w.weight.rbegin(), w.weight.rend(), nonzero);
  w.weight.erase(last.base(), w.weight.end());
  const auto first = std::find_if(w.weight.begin(), w.weight.end(), nonzero);
  w.first += static_cast<int>(first - w.weight.begin());
  w.weight.erase(w.weight.begin(), first);
}

}  // namespace

ResampleTaps MakeResampleTaps(int from, int to, ResampleFilter filter) {
  const double scale = static_cast<double>(from) / to;
  const double stretch = scale > 1 ? scale : 1;
  const double radius = (filter == ResampleFilter::kSpline ? 2.0 : 1.0) * stretch;
  const int span = static_cast<int>(std::ceil(radius)) * 2 + 1;
  std::vector<Window> windows;
  windows.reserve(std::size_t(to));
  int widest = 1;
  for (int i = 0; i < to; ++i) {
    windows.push_back(WeighCoordinate(i, scale, stretch, radius, span, filter));
    Trim(windows.back());
    widest = std::max(widest, static_cast<int>(windows.back().weight.size()));
  }
  ResampleTaps t;
  t.taps = (widest + 1) / 2 * 2;
  t.index.resize(std::size_t(to) * t.taps);
  t.weight.resize(std::size_t(to) * t.taps);
  for (int i = 0; i < to; ++i) {
    const Window& w = windows[std::size_t(i)];
    for (int k = 0; k < t.taps; ++k) {
      const int at = std::clamp(w.first + k, 0, from - 1);
      const std::size_t slot = std::size_t(i) * t.taps + k;
      t.index[slot] = at;
      t.weight[slot] = static_cast<std::int16_t>(k < int(w.weight.size()) ? w.weight[k] : 0);
    }
  }
  return t;
}

}  // namespace lumetta
