/*
 * Swirls a 24-bit picture about its centre. Each destination pixel at radius r and polar angle θ
 * takes its color from the source point at the same radius and angle θ - r / rate + π/2, which is
 * handed to the sampler as a position. Rows are split over threads, and the source is copied first
 * when it is also the destination.
 */
#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/effects/filters/filters.h"
#include "core/effects/filters/parallel_rows.h"
#include "core/effects/filters/wrapped_sample.h"
#include "core/error.h"

namespace lumetta {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

void SwirlRows(const Picture24& source, Picture24& destination, int rate, int begin, int end) {
  const float cx = static_cast<float>(source.Width() - 1) / 2;
  const float cy = static_cast<float>(source.Height() - 1) / 2;
  const float a = static_cast<float>(rate);
  SampleInTiles(WrappedSampler(source), destination, begin, end,
                [&](int x, int y, float& sx, float& sy) {
                  const float dx = static_cast<float>(x) - cx;
                  const float dy = static_cast<float>(y) - cy;
                  const float r = std::sqrt(dx * dx + dy * dy);
                  sx = cx, sy = cy;
                  if (r == 0) return;
                  // The twist grows with distance: with rate 10, a pixel 20 away turns 2 radians
                  // back, on top of the quarter turn every pixel gets.
                  const float angle = PolarAngle(dx, dy) - r / a + kHalfPi;
                  sx = cx + r * std::cos(angle);
                  sy = cy + r * std::sin(angle);
                });
}

}  // namespace

float PolarAngle(float dx, float dy) {
  // Returns angles in [-π/2, 3π/2). dx 0 with dy 0 gives -π/2, but SwirlRows returns before asking
  // for that case.
  if (dx == 0) return dy > 0 ? kHalfPi : -kHalfPi;
  const float angle = std::atan(dy / dx);
  return dx < 0 ? angle + kPi : angle;
}

void Swirl(const Picture24& source, Picture24& destination, int rate) {
  if (rate < 1) throw Error("The swirl rate must be at least 1.");
  if (source.Empty()) return;
  if (&source == &destination) {
    const Picture24 copy = source;
    Swirl(copy, destination, rate);
    return;
  }
  destination.SetSize(source.Width(), source.Height());
  ParallelFor(Writes(destination), destination.Height(), destination.Stride() * 8,
              [&](std::int64_t begin, std::int64_t end) {
                SwirlRows(source, destination, rate, static_cast<int>(begin),
                          static_cast<int>(end));
              });
}

}  // namespace lumetta
