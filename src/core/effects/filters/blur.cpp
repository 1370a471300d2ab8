#include <algorithm>
#include <cstdint>

#include "core/effects/filters/filters.h"
#include "core/image/progress.h"
#include "core/image/vector_clones.h"

namespace lumetta {
namespace {

// The rows and columns a blur at distance d reads: d before, or the place
// itself near the start; d after, or mirrored about the start near the end.
// Where the distance reaches the size, the mirror of place 0 would be place
// `size`, outside; the last place stands in for it.
int Before(int i, int d) { return i - d >= 0 ? i - d : i; }
int After(int i, int d, int size) { return i + d < size ? i + d : std::min(size - i, size - 1); }

// The blur works on rows of `C` bytes a pixel: the three channels of a
// Picture24, or the one byte of a gray plane.
struct Rows {
  std::uint8_t* bits;
  int width, height;
  std::int64_t stride;
  std::uint8_t* Row(int y) const { return bits + y * stride; }
};

// Row y when it reads itself (near the top, or in a picture not much higher
// than d): pixel by pixel, each reading what its left neighbours just wrote.
template <int C>
void BlurRowInPlace(const Rows& rows, int y, int up, int down, int d) {
  const int w = rows.width;
  std::uint8_t* row = rows.Row(y);
  const std::uint8_t* upper = rows.Row(up);
  const std::uint8_t* lower = rows.Row(down);
  for (int x = 0; x < w; ++x) {
    const int a = C * Before(x, d), b = C * After(x, d, w);
    for (int c = 0; c < C; ++c)
      row[C * x + c] = static_cast<std::uint8_t>(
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
template <int C>
void BlurRowFromOthers(const Rows& rows, int y, int up, int down, int d) {
  const int w = rows.width;
  std::uint8_t* row = rows.Row(y);
  const std::uint8_t* upper = rows.Row(up);
  const std::uint8_t* lower = rows.Row(down);
  auto edge_pixel = [&](int x) {
    const int a = C * Before(x, d), b = C * After(x, d, w);
    for (int c = 0; c < C; ++c)
      row[C * x + c] = static_cast<std::uint8_t>(
          (upper[a + c] + lower[a + c] + upper[b + c] + lower[b + c]) >> 2);
  };
  const int middle_begin = std::min(d, w), middle_end = std::max(w - d, middle_begin);
  for (int x = 0; x < middle_begin; ++x) edge_pixel(x);
  if (middle_end > middle_begin) {
    const std::int64_t at = C * std::int64_t{middle_begin};
    BlurSpan(row + at, upper + at, lower + at, C * std::int64_t{middle_end - middle_begin},
             C * std::int64_t{d});
  }
  for (int x = middle_end; x < w; ++x) edge_pixel(x);
}

template <int C>
void BlurRows(const Rows& rows, int distance) {
  if (distance <= 0 || rows.width <= 0 || rows.height <= 0) return;
  const int h = rows.height;
  for (int y = 0; y < h; ++y) {
    const int up = Before(y, distance), down = After(y, distance, h);
    if (up == y || down == y)
      BlurRowInPlace<C>(rows, y, up, down, distance);
    else
      BlurRowFromOthers<C>(rows, y, up, down, distance);
  }
}

}  // namespace

void Blur(Picture24& picture, int distance) {
  BlurRows<3>({picture.Bits(), picture.Width(), picture.Height(), picture.Stride()}, distance);
}

void RepeatBlurGray(std::uint8_t* plane, int width, int height, int count) {
  const Rows rows{plane, width, height, width};
  RowProgress progress(0, count + 1);
  for (int pass = 0; pass <= count; ++pass) {
    progress.Row(pass);
    BlurRows<1>(rows, 3);
  }
}

void RepeatBlur(Picture24& picture, int count) {
  RowProgress progress(0, count + 1);
  for (int pass = 0; pass <= count; ++pass) {
    progress.Row(pass);
    Blur(picture, 3);
  }
}

}  // namespace lumetta
