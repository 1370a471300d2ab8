#include <cmath>
#include <cstdint>

#include "core/effects/filters/filters.h"
#include "core/effects/filters/parallel_rows.h"
#include "core/error.h"
#include "core/image/rounding.h"

namespace lumetta {
namespace {

// An offset this far is outside any picture; a radius that would give more
// (or no number at all) gives this instead of overflowing.
constexpr double kFarOffset = 1e9;

int Offset(double v) { return std::fabs(v) < kFarOffset ? Round(v) : static_cast<int>(kFarOffset); }

struct OffsetTables {
  int x[256], y[256];
};

OffsetTables MakeTables(double divisor, double radius) {
  if (divisor < 10) divisor = 10;
  if (radius < 5) radius = 5;
  OffsetTables tables;
  for (int i = 0; i < 256; ++i) {
    const double angle = i / divisor;
    tables.x[i] = Offset(-radius * std::sin(angle));
    tables.y[i] = Offset(radius * std::cos(angle));
  }
  return tables;
}

void DisplaceRows(const Picture24& source, const Picture24& map, Picture24& destination,
                  const OffsetTables& tables, int begin, int end) {
  const std::int64_t w = source.Width(), h = source.Height();
  for (int y = begin; y < end; ++y) {
    const std::uint8_t* blue = map.Row(y);
    std::uint8_t* out = destination.Row(y);
    for (std::int64_t x = 0; x < w; ++x, blue += 3, out += 3) {
      const std::int64_t sx = x + tables.x[*blue], sy = y + tables.y[*blue];
      if (sx < 0 || sx >= w || sy < 0 || sy >= h) continue;
      const std::uint8_t* from = source.Row(static_cast<int>(sy)) + 3 * sx;
      out[0] = from[0], out[1] = from[1], out[2] = from[2];
    }
  }
}

}  // namespace

void DisplaceByMap(const Picture24& source, const Picture24& map, Picture24& destination,
                   double divisor, double radius) {
  const int w = source.Width(), h = source.Height();
  if (map.Width() != w || map.Height() != h || destination.Width() != w ||
      destination.Height() != h)
    throw Error("The displacement map and the destination must be the size of the picture.");
  if (source.Empty()) return;
  const OffsetTables tables = MakeTables(divisor, radius);
  // A destination that is also the source or the map reads pixels it has
  // already moved, so its rows must go in order, on one thread.
  if (&destination == &source || &destination == &map) {
    DisplaceRows(source, map, destination, tables, 0, h);
    return;
  }
  ParallelFor(h, source.Stride() * 3, [&](std::int64_t begin, std::int64_t end) {
    DisplaceRows(source, map, destination, tables, static_cast<int>(begin), static_cast<int>(end));
  });
}

}  // namespace lumetta
