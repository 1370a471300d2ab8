/*
 * Sharpens a 24-bit picture with a five-point cross. Each inner channel becomes the centre times
 * strength, minus the sum of the centre and its four neighbours times (strength - 1) / 5, computed
 * in 16.16 fixed point and clamped to 0 .. 255. In a flat area the two terms cancel, so only edges
 * change. Rows are split over threads and all of them read the source, so an in-place call copies
 * the picture first.
 */
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/effects/filters/filters.h"
#include "core/effects/filters/parallel_rows.h"
#include "core/error.h"
#include "core/image/vector_clones.h"

namespace lumetta {
namespace {

// Far beyond any sharpening anyone asks for, and small enough that the
// fixed-point products stay inside 64 bits.
constexpr float kStrongest = 32768;

// 16.16 fixed-point factors of the centre and of the cross's sum.
struct SharpenFactors {
  std::int64_t centre, cross;
};

SharpenFactors Factors(float strength) {
  // Strength 1 gives beta 0 and leaves every byte as it is. Strength 6 gives factors 6 and 1, so a
  // byte of 100 among neighbours of 90 becomes 600 - 460 = 140.
  const float beta = (strength - 1) / 5;
  return {std::llrint(static_cast<double>(strength) * 65536),
          std::llrint(static_cast<double>(beta) * 65536)};
}

// With factors this small every product fits 32 bits and the vector units
// take eight or sixteen channels at once; larger ones go through 64 bits.
bool FitsInt32(const SharpenFactors& f) {
  // These limits keep 255 times the centre factor, and 5 * 255 times the cross factor, each plus
  // the rounding 32767, within INT32_MAX.
  constexpr std::int64_t kCentreLimit = (INT32_MAX - 32767) / 255;
  constexpr std::int64_t kCrossLimit = (INT32_MAX - 32767) / (5 * 255);
  return f.centre >= -kCentreLimit && f.centre <= kCentreLimit && f.cross >= -kCrossLimit &&
         f.cross <= kCrossLimit;
}

// One inner row, bytes 3 .. 3w - 4; >> rounds down for the negative values
// strengths below 1 give.
template <typename Int>
LUMETTA_INLINE_INTO_CLONES void SharpenSpan(const std::uint8_t* __restrict up,
                                            const std::uint8_t* __restrict mid,
                                            const std::uint8_t* __restrict down,
                                            std::uint8_t* __restrict out, std::int64_t count,
                                            Int centre, Int cross) {
  for (std::int64_t i = 3; i < count - 3; ++i) {
    const Int c = mid[i];
    const Int sum = up[i] + mid[i - 3] + mid[i] + mid[i + 3] + down[i];
    // Adding 32767 before the shift rounds to nearest, with exact halves going down: 32768, which
    // is one half, gives 0.
    const Int v = ((c * centre + 32767) >> 16) - ((sum * cross + 32767) >> 16);
    out[i] = static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
  }
}

LUMETTA_VECTOR_CLONES
void SharpenSpan32(const std::uint8_t* up, const std::uint8_t* mid, const std::uint8_t* down,
                   std::uint8_t* out, std::int64_t count, std::int32_t centre, std::int32_t cross) {
  SharpenSpan<std::int32_t>(up, mid, down, out, count, centre, cross);
}

void SharpenRows(const Picture24& source, Picture24& destination, const SharpenFactors& f,
                 int begin, int end) {
  const int h = source.Height();
  const std::int64_t bytes = source.Stride();
  for (int y = begin; y < end; ++y) {
    std::uint8_t* out = destination.Row(y);
    const std::uint8_t* mid = source.Row(y);
    // The top and bottom rows lack a neighbour row on one side, so they are copied unchanged.
    if (y == 0 || y == h - 1) {
      std::memcpy(out, mid, static_cast<std::size_t>(bytes));
      continue;
    }
    // The first and last pixel of the row lack a side neighbour, so they are copied unchanged as
    // well.
    std::memcpy(out, mid, 3);
    std::memcpy(out + bytes - 3, mid + bytes - 3, 3);
    if (FitsInt32(f))
      SharpenSpan32(source.Row(y - 1), mid, source.Row(y + 1), out, bytes,
                    static_cast<std::int32_t>(f.centre), static_cast<std::int32_t>(f.cross));
    else
      SharpenSpan<std::int64_t>(source.Row(y - 1), mid, source.Row(y + 1), out, bytes, f.centre,
                                f.cross);
  }
}

}  // namespace

void SharpenPicture(const Picture24& source, Picture24& destination, float strength) {
  if (source.Empty()) return;
  if (source.Width() < 3 || source.Height() < 3) throw Error("Bitmap must be at least 3x3");
  // Written negated so that NaN is rejected too. Within the bound the centre factor is at most
  // 2^31, so the 64-bit products cannot overflow.
  if (!(std::fabs(strength) <= kStrongest))
    throw Error("The sharpening strength must be a number from -32768 to 32768.");
  // Each output row reads the rows above and below it, which another part may already have written
  // in place, so the source is copied first.
  if (&source == &destination) {
    const Picture24 copy = source;
    SharpenPicture(copy, destination, strength);
    return;
  }
  const SharpenFactors factors = Factors(strength);
  destination.SetSize(source.Width(), source.Height());
  ParallelFor(Writes(destination), source.Height(), source.Stride() * 2,
              [&](std::int64_t begin, std::int64_t end) {
                SharpenRows(source, destination, factors, static_cast<int>(begin),
                            static_cast<int>(end));
              });
}

}  // namespace lumetta
