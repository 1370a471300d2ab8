#include <cmath>
#include <cstdint>

#include "core/effects/filters/filters.h"
#include "core/effects/filters/parallel_rows.h"
#include "core/effects/filters/wrapped_sample.h"

namespace lumetta {
namespace {

// Positions from a destination pixel exactly on the circle of radius K (or so
// close that the single-precision formula divides by zero) would be infinite;
// such a pixel shows the source centre instead. Every finite position the
// formula gives stays well inside this bound.
constexpr float kFarthestPosition = 1e18f;

void FishEyeRows(const Picture24& source, Picture24& destination, float strength_radius, int begin,
                 int end) {
  const float cx = static_cast<float>(source.Width()) / 2;
  const float cy = static_cast<float>(source.Height()) / 2;
  const float k = strength_radius;
  const float half_k = k / 2;
  SampleInTiles(WrappedSampler(source), destination, begin, end,
                [&](int x, int y, float& sx, float& sy) {
                  const float dx = static_cast<float>(x) - cx;
                  const float dy = static_cast<float>(y) - cy;
                  const float r = std::sqrt(dx * dx + dy * dy);
                  sx = cx, sy = cy;
                  if (r == 0) return;
                  const float g = (1 / (1 - r / k) - 1) * half_k;
                  sx = cx + dx * g / r;
                  sy = cy + dy * g / r;
                  if (!(std::fabs(sx) < kFarthestPosition && std::fabs(sy) < kFarthestPosition))
                    sx = cx, sy = cy;
                });
}

}  // namespace

void FishEye(const Picture24& source, Picture24& destination, double strength) {
  if (source.Empty() || destination.Empty()) return;
  if (&source == &destination) {
    const Picture24 copy = source;
    FishEye(copy, destination, strength);
    return;
  }
  const float strength_radius = static_cast<float>(destination.Width() * strength);
  ParallelFor(Writes(destination), destination.Height(), destination.Stride() * 8,
              [&](std::int64_t begin, std::int64_t end) {
                FishEyeRows(source, destination, strength_radius, static_cast<int>(begin),
                            static_cast<int>(end));
              });
}

}  // namespace lumetta
