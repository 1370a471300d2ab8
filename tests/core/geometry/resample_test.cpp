#include "core/geometry/resample.h"

#include <gtest/gtest.h>

#include "core/effects/filters/parallel_rows.h"
#include "core/error.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::MakeBitmap;
using testing::SamePixels;

// A row of opaque blues, the other channels zero.
Bitmap32 BlueRow(std::initializer_list<int> blues) {
  Bitmap32 row(static_cast<int>(blues.size()), 1);
  Color32* p = row.Bits();
  for (int b : blues) *p++ = 0xFF000000u | Color32(b);
  return row;
}

struct RowCase {
  ResampleFilter filter;
  Bitmap32 source;
  Bitmap32 expected;
};

// Worked by hand: a tent over source pixel centres, widened to 2 pixels when
// halving; the nearest pixel is the one under each new pixel's centre.
TEST(ResampleTest, RowsAsWorkedByHand) {
  const RowCase cases[] = {
      {ResampleFilter::kBilinear, BlueRow({0, 200}), BlueRow({0, 50, 150, 200})},
      {ResampleFilter::kBilinear, BlueRow({0, 40, 80, 120}), BlueRow({25, 95})},
      {ResampleFilter::kNearest, BlueRow({0, 40, 80, 120}), BlueRow({40, 120})},
      {ResampleFilter::kNearest, BlueRow({0, 200}), BlueRow({0, 0, 200, 200})},
  };
  for (const RowCase& c : cases) {
    const Bitmap32 result = Resample(c.source, c.expected.Width(), 1, c.filter);
    EXPECT_TRUE(SamePixels(result, c.expected)) << static_cast<int>(c.filter);
  }
}

// Channels that all change along one axis, each at its own rate, and blue
// also along the other: a halving along the changing axis weighs its four
// nearest rows (or columns) 1/8, 3/8, 3/8, 1/8, the outer ones repeated at
// the edge, so a channel v = c * i gives 0.625c and 2.375c exactly.
Color32 Graded(int along, int other) {
  const Color32 a = 255 - 40 * along, r = 64 * along, g = 16 * along, b = 40 * along + other;
  return a << 24 | r << 16 | g << 8 | b;
}

Color32 GradedHalf(int half, int other) {
  const Color32 a = half == 0 ? 230 : 160, r = half == 0 ? 40 : 152, g = half == 0 ? 10 : 38;
  const Color32 b = (half == 0 ? 25 : 95) + Color32(other);
  return a << 24 | r << 16 | g << 8 | b;
}

TEST(ResampleTest, HalvingEitherWayKeepsEachChannelApart) {
  // Five pixels across make 20 bytes a row: sixteen run together, four alone.
  Bitmap32 tall(5, 4), wide(4, 5), tall_half(5, 2), wide_half(2, 5);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 5; ++j) {
      tall.SetPixel(j, i, Graded(i, j));
      wide.SetPixel(i, j, Graded(i, j));
    }
  for (int half = 0; half < 2; ++half)
    for (int j = 0; j < 5; ++j) {
      tall_half.SetPixel(j, half, GradedHalf(half, j));
      wide_half.SetPixel(half, j, GradedHalf(half, j));
    }
  EXPECT_TRUE(SamePixels(Resample(tall, 5, 2, ResampleFilter::kBilinear), tall_half));
  EXPECT_TRUE(SamePixels(Resample(wide, 2, 5, ResampleFilter::kBilinear), wide_half));
}

TEST(ResampleTest, AFlatPictureStaysFlatThroughEveryFilterAndSize) {
  Bitmap32 flat(7, 5);
  flat.Clear(0x80406080u);
  for (ResampleFilter filter :
       {ResampleFilter::kNearest, ResampleFilter::kBilinear, ResampleFilter::kSpline}) {
    for (auto [w, h] : {std::pair{3, 2}, std::pair{20, 11}, std::pair{1, 1}, std::pair{7, 5}}) {
      Bitmap32 expected(w, h);
      expected.Clear(0x80406080u);
      EXPECT_TRUE(SamePixels(Resample(flat, w, h, filter), expected)) << w << "x" << h;
    }
  }
}

// The spline overshoots at a hard edge; the result is clamped, not wrapped.
TEST(ResampleTest, SplineOvershootIsClampedAtAHardEdge) {
  const Bitmap32 up = Resample(BlueRow({0, 0, 255, 255}), 16, 1, ResampleFilter::kSpline);
  EXPECT_EQ(up.Pixel(0, 0) & 0xFF, 0u);
  EXPECT_EQ(up.Pixel(15, 0) & 0xFF, 255u);
  for (int x = 1; x < 16; ++x) EXPECT_GE(up.Pixel(x, 0) & 0xFF, up.Pixel(x - 1, 0) & 0xFF) << x;
}

TEST(ResampleTest, TheSameForAnyThreadCount) {
  Bitmap32 source(37, 23);
  for (int i = 0; i < 37 * 23; ++i) source.Bits()[i] = Color32(i * 2654435761u);
  const std::int64_t saved_min_bytes = FilterMinBytesPerThread();
  SetFilterThreads(1);
  const Bitmap32 one = Resample(source, 50, 11, ResampleFilter::kSpline);
  SetFilterThreads(3);
  SetFilterMinBytesPerThread(1);
  const Bitmap32 three = Resample(source, 50, 11, ResampleFilter::kSpline);
  SetFilterThreads(0);
  SetFilterMinBytesPerThread(saved_min_bytes);
  EXPECT_TRUE(SamePixels(one, three));
}

TEST(ResampleTest, BadSizesAreRefusedBeforeAllocating) {
  const Bitmap32 source = MakeBitmap(1, 1, {0xFF000000u});
  EXPECT_THROW(Resample(source, 0, 5, ResampleFilter::kBilinear), Error);
  EXPECT_THROW(Resample(source, 5, -1, ResampleFilter::kNearest), Error);
  EXPECT_THROW(Resample(source, 40000, 40000, ResampleFilter::kSpline), Error);
  EXPECT_THROW(Resample(Bitmap32(), 5, 5, ResampleFilter::kSpline), Error);
}

}  // namespace
}  // namespace lumetta
