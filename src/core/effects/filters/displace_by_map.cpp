#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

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
  int reach_x = 0, reach_y = 0;  // the largest offsets either way
};

OffsetTables MakeTables(double divisor, double radius) {
  if (divisor < 10) divisor = 10;
  if (radius < 5) radius = 5;
  OffsetTables tables;
  for (int i = 0; i < 256; ++i) {
    const double angle = i / divisor;
    tables.x[i] = Offset(-radius * std::sin(angle));
    tables.y[i] = Offset(radius * std::cos(angle));
    tables.reach_x = std::max(tables.reach_x, std::abs(tables.x[i]));
    tables.reach_y = std::max(tables.reach_y, std::abs(tables.y[i]));
  }
  return tables;
}

void DisplacePixel(const Picture24& source, const OffsetTables& tables, std::int64_t x, int y,
                   std::uint8_t blue, std::uint8_t* out) {
  const std::int64_t sx = x + tables.x[blue], sy = y + std::int64_t{tables.y[blue]};
  if (sx < 0 || sx >= source.Width() || sy < 0 || sy >= source.Height()) return;
  const std::uint8_t* from = source.Row(static_cast<int>(sy)) + 3 * sx;
  out[0] = from[0], out[1] = from[1], out[2] = from[2];
}

void DisplaceRows(const Picture24& source, const Picture24& map, Picture24& destination,
                  const OffsetTables& tables, int begin, int end) {
  const int w = source.Width(), h = source.Height();
  // Away from the edges every offset lands inside: one table of byte offsets
  // and no tests.
  std::int64_t jump[256];
  for (int i = 0; i < 256; ++i)
    jump[i] = tables.y[i] * source.Stride() + 3 * std::int64_t{tables.x[i]};
  const int inner_begin = std::min(tables.reach_x, w);
  const int inner_end = std::max(w - tables.reach_x, inner_begin);
  for (int y = begin; y < end; ++y) {
    const std::uint8_t* blue = map.Row(y);
    std::uint8_t* out = destination.Row(y);
    const bool inner_row = y - tables.reach_y >= 0 && y + tables.reach_y < h;
    int x = 0;
    if (inner_row) {
      for (; x < inner_begin; ++x) DisplacePixel(source, tables, x, y, blue[3 * x], out + 3 * x);
      const std::uint8_t* here = source.Row(y) + 3 * std::int64_t{x};
      for (; x < inner_end; ++x, here += 3) {
        const std::uint8_t* from = here + jump[blue[3 * x]];
        out[3 * x] = from[0], out[3 * x + 1] = from[1], out[3 * x + 2] = from[2];
      }
    }
    for (; x < w; ++x) DisplacePixel(source, tables, x, y, blue[3 * x], out + 3 * x);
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
  ParallelFor(Writes(destination), h, source.Stride() * 3,
              [&](std::int64_t begin, std::int64_t end) {
                DisplaceRows(source, map, destination, tables, static_cast<int>(begin),
                             static_cast<int>(end));
              });
}

}  // namespace lumetta
