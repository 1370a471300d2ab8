#include <algorithm>
#include <cstdint>

#include "core/effects/filters/filters.h"
#include "core/image/vector_clones.h"

namespace lumetta {
namespace {

// The rows and columns a blur at distance d reads: d before, or the place
// itself near the start; d after, or mirrored about the start near the end.
// Where the distance reaches the size, the mirror of place 0 would be place
// `size`, outside; the last place stands in for it.
int Before(int i, int d) { return i - d >= 0 ? i - d : i; }
int After(int i, int d, int size) { return i + d < size ? i + d : std::min(size - i, size - 1); }

// Row y when it reads itself (near the top, or in a picture not much higher
// than d): pixel by pixel, each reading what its left neighbours just wrote.
void BlurRowInPlace(Picture24& picture, int y, int up, int down, int d) {
  const int w = picture.Width();
  std::uint8_t* row = picture.Row(y);
  const std::uint8_t* upper = picture.Row(up);
  const std::uint8_t* lower = picture.Row(down);
  for (int x = 0; x < w; ++x) {
    const int a = 3 * Before(x, d), b = 3 * After(x, d, w);
    for (int c = 0; c < 3; ++c)
      row[3 * x + c] = static_cast<std::uint8_t>(
          (upper[a + c] + lower[a + c] + upper[b + c] + lower[b + c]) >> 2);
  }
}

LUMETTA_VECTOR_CLONES
void BlurSpan(std::uint8_t* __restrict out, const std::uint8_t* __restrict upper,
              const std::uint8_t* __restrict lower, std::int64_t count, std::int64_t reach) {
  for (std::int64_t i = 0; i < count; ++i)
    out[i] = static_cast<std::uint8_t>(
        (upper[i - reach] + lower[i - reach] + upper[i + reach] + lower[i + reach]) >> 2);
}

// Row y when the rows it reads are other rows: no pixel of it feeds another,
// so the columns between the edges go through one vector loop.
void BlurRowFromOthers(Picture24& picture, int y, int up, int down, int d) {
  const int w = picture.Width();
  std::uint8_t* row = picture.Row(y);
  const std::uint8_t* upper = picture.Row(up);
  const std::uint8_t* lower = picture.Row(down);
  auto edge_pixel = [&](int x) {
    const int a = 3 * Before(x, d), b = 3 * After(x, d, w);
    for (int c = 0; c < 3; ++c)
      row[3 * x + c] = static_cast<std::uint8_t>(
          (upper[a + c] + lower[a + c] + upper[b + c] + lower[b + c]) >> 2);
  };
  const int middle_begin = std::min(d, w), middle_end = std::max(w - d, middle_begin);
  for (int x = 0; x < middle_begin; ++x) edge_pixel(x);
  if (middle_end > middle_begin) {
    const std::int64_t at = 3 * std::int64_t{middle_begin};
    BlurSpan(row + at, upper + at, lower + at, 3 * std::int64_t{middle_end - middle_begin},
             3 * std::int64_t{d});
  }
  for (int x = middle_end; x < w; ++x) edge_pixel(x);
}

}  // namespace

void Blur(Picture24& picture, int distance) {
  if (distance <= 0 || picture.Empty()) return;
  const int h = picture.Height();
  for (int y = 0; y < h; ++y) {
    const int up = Before(y, distance), down = After(y, distance, h);
    if (up == y || down == y)
      BlurRowInPlace(picture, y, up, down, distance);
    else
      BlurRowFromOthers(picture, y, up, down, distance);
  }
}

void RepeatBlur(Picture24& picture, int count) {
  for (int pass = 0; pass <= count; ++pass) Blur(picture, 3);
}

}  // namespace lumetta
