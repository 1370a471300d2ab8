#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/effects/filters/filters.h"
#include "core/effects/filters/parallel_rows.h"
#include "core/effects/filters/random_lanes.h"
#include "core/image/progress.h"
#include "core/image/vector_clones.h"

namespace lumetta {
namespace {

// Up to this radius every draw fits the 16-bit lanes.
constexpr int kLaneRadiusLimit = 32768;
// Columns whose draws are made together before their pixels move.
constexpr int kColumnsPerBlock = 64;

// The three draws of each pixel of column x, computed in lanes, give where
// the pixel takes its color from as a move (dx, dy); (0, 0) keeps its own
// color where the source is outside. `generator` stands before the column's
// first draw.
LUMETTA_VECTOR_CLONES
void DrawColumn(const RandomGenerator& generator, int x, int w, int h, int radius,
                std::int16_t* __restrict move_x, std::int16_t* __restrict move_y) {
  const RandomLanes lanes(generator, 3);
  std::uint32_t seed[kRandomLanes];
  for (int j = 0; j < kRandomLanes; ++j) seed[j] = lanes.seed[j];
  const std::uint16_t r = static_cast<std::uint16_t>(radius);
  int y = 0;
  for (; y + kRandomLanes <= h; y += kRandomLanes) {
    for (int j = 0; j < kRandomLanes; ++j) {
      const std::uint32_t s1 = seed[j] * RandomGenerator::kMultiplier + 1u;
      const std::uint32_t s2 = s1 * RandomGenerator::kMultiplier + 1u;
      const std::int16_t k = static_cast<std::int16_t>(Draw16FromSeed(seed[j], r));
      const std::uint16_t span = static_cast<std::uint16_t>(2 * k);
      const std::int16_t dx = static_cast<std::int16_t>(k - Draw16FromSeed(s1, span));
      const std::int16_t dy = static_cast<std::int16_t>(k - Draw16FromSeed(s2, span));
      const int sx = x + dx, sy = y + j + dy;
      const bool inside = sx >= 0 && sx < w && sy >= 0 && sy < h;
      move_x[y + j] = inside ? dx : 0;
      move_y[y + j] = inside ? dy : 0;
      seed[j] = seed[j] * lanes.mul + lanes.add;
    }
  }
  RandomGenerator rest = generator.JumpedAhead(3 * std::uint64_t(y));
  for (; y < h; ++y) {
    const int k = rest.Next(radius);
    const int dx = k - rest.Next(2 * k), dy = k - rest.Next(2 * k);
    const bool inside = x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h;
    move_x[y] = static_cast<std::int16_t>(inside ? dx : 0);
    move_y[y] = static_cast<std::int16_t>(inside ? dy : 0);
  }
}

void MoveColumn(Picture24& picture, int x, const std::int16_t* move_x, const std::int16_t* move_y) {
  const std::int64_t stride = picture.Stride();
  std::uint8_t* pixel = picture.Row(0) + 3 * std::int64_t{x};
  for (int y = 0; y < picture.Height(); ++y, pixel += stride) {
    const std::uint8_t* from = pixel + move_y[y] * stride + 3 * move_x[y];
    pixel[0] = from[0];
    pixel[1] = from[1];
    pixel[2] = from[2];
  }
}

// The rule as it stands, for radii beyond the lanes.
void SprayOneByOne(Picture24& picture, int radius, RandomGenerator& generator) {
  const int w = picture.Width(), h = picture.Height();
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      const int k = generator.Next(radius);
      const int sx = x + k - generator.Next(2 * k);
      const int sy = y + k - generator.Next(2 * k);
      if (sx >= 0 && sx < w && sy >= 0 && sy < h) {
        const std::uint8_t* from = picture.Row(sy) + 3 * std::int64_t{sx};
        std::uint8_t* to = picture.Row(y) + 3 * std::int64_t{x};
        to[0] = from[0], to[1] = from[1], to[2] = from[2];
      }
    }
}

}  // namespace

void Spray(Picture24& picture, int radius) {
  if (picture.Empty()) return;
  const int w = picture.Width(), h = picture.Height();
  RandomGenerator& program = ProgramRandom();
  const RandomGenerator start = program;
  const std::uint64_t draws_per_column = 3 * std::uint64_t(h);
  if (radius > kLaneRadiusLimit) {
    SprayOneByOne(picture, radius, program);
    return;
  }
  // With a radius of 0 or 1, k is always 0 and every pixel takes its own color.
  if (radius > 1) {
    // The draws do not depend on the pixels, so a block of columns draws in
    // parallel; the pixels then move column after column, in the rule's order.
    const int block = std::min(kColumnsPerBlock, w);
    std::vector<std::int16_t> move_x(std::size_t(block) * h), move_y(std::size_t(block) * h);
    // Told over the columns, so the bar does not start again at every block.
    RowProgress progress(0, w);
    for (int first = 0; first < w; first += block) {
      progress.Row(first);
      const int columns = std::min(block, w - first);
      ParallelFor(Writes(), columns, 6 * std::int64_t{h},
                  [&](std::int64_t begin, std::int64_t end) {
                    for (std::int64_t i = begin; i < end; ++i) {
                      const int x = first + static_cast<int>(i);
                      DrawColumn(start.JumpedAhead(draws_per_column * x), x, w, h, radius,
                                 move_x.data() + i * h, move_y.data() + i * h);
                    }
                  });
      for (int i = 0; i < columns; ++i)
        MoveColumn(picture, first + i, move_x.data() + std::size_t(i) * h,
                   move_y.data() + std::size_t(i) * h);
    }
  }
  program = start.JumpedAhead(draws_per_column * w);
}

}  // namespace lumetta
