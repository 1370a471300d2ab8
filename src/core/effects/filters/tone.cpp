/*
 * Inverts or posterizes a 24-bit picture byte by byte, with each split over threads by byte.
 * Posterize rounds each byte to a multiple of step and caps it at 255. When FindDivision finds an
 * exact multiply and shift, it divides that way, sending halves to the even quotient; otherwise it
 * uses a table built with Round.
 */
#include <algorithm>
#include <cstdint>

#include "core/effects/filters/filters.h"
#include "core/effects/filters/parallel_rows.h"
#include "core/error.h"
#include "core/image/rounding.h"
#include "core/image/vector_clones.h"

namespace lumetta {
namespace {

LUMETTA_VECTOR_CLONES
void InvertBytes(std::uint8_t* bytes, std::int64_t count) {
  // For a byte, ~c is 255 - c.
  for (std::int64_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(~bytes[i]);
}

// Round(c / step) for c = 0..255 without dividing: with t = 2c + step,
// Round(c / step) = t div (2 step), less one where c / step is a half and the
// quotient odd. The division is a 16-bit multiply-high and a shift.
struct PosterizeDivision {
  std::uint16_t step;
  std::uint16_t divisor;  // 2 step
  std::uint16_t multiplier;
  int shift;
};

// A multiplier and shift that divide every t the bytes can give exactly, if
// there is one (there is for every step up to 255).
bool FindDivision(int step, PosterizeDivision& division) {
  if (step > 255) return false;
  const int divisor = 2 * step;
  for (int shift = 8; shift >= 0; --shift) {
    const std::int64_t scale = std::int64_t{1} << (16 + shift);
    // Rounded up, so t times the multiplier never falls below t / divisor; the check below
    // confirms that no t overshoots.
    const std::int64_t multiplier = (scale + divisor - 1) / divisor;
    if (multiplier > 0xFFFF) continue;
    bool exact = true;
    // t runs over 2c + step for c = 0 .. 255, so it is at most 765.
    for (int t = step; t <= 510 + step && exact; ++t)
      exact = ((t * multiplier) >> (16 + shift)) == t / divisor;
    if (exact) {
      division = {static_cast<std::uint16_t>(step), static_cast<std::uint16_t>(divisor),
                  static_cast<std::uint16_t>(multiplier), shift};
      return true;
    }
  }
  return false;
}

LUMETTA_VECTOR_CLONES
void PosterizeBytes(const std::uint8_t* source, std::uint8_t* destination, std::int64_t count,
                    PosterizeDivision d) {
  for (std::int64_t i = 0; i < count; ++i) {
    const std::uint16_t t = static_cast<std::uint16_t>(2 * source[i] + d.step);
    std::uint16_t q =
        static_cast<std::uint16_t>(((std::uint32_t{t} * d.multiplier) >> 16) >> d.shift);
    // Subtracts q's low bit when t is an exact multiple, which is when c / step is a half. For
    // step 10, c 5 gives t 20 and q 1, which becomes 0; c 15 gives q 2, which is kept, so the
    // result is 20.
    q = static_cast<std::uint16_t>(q - ((t == q * d.divisor) & q));
    const std::uint16_t v = static_cast<std::uint16_t>(q * d.step);
    // The rounded multiple can pass 255: step 100 with c 255 gives q 3 and 300, which is written
    // as 255.
    destination[i] = static_cast<std::uint8_t>(v > 255 ? 255 : v);
  }
}

void PosterizeByTable(const std::uint8_t* source, std::uint8_t* destination, std::int64_t count,
                      int step) {
  // This is also the path for steps above 255, where c / step is below 1, so each byte becomes 0
  // or is capped to 255.
  std::uint8_t table[256];
  for (int c = 0; c < 256; ++c)
    table[c] = static_cast<std::uint8_t>(
        std::min<std::int64_t>(255, std::int64_t{step} * Round(static_cast<double>(c) / step)));
  for (std::int64_t i = 0; i < count; ++i) destination[i] = table[source[i]];
}

}  // namespace

void Invert(Picture24& picture) {
  ParallelFor(Writes(picture), picture.Width() * std::int64_t{picture.Height()} * 3, 1,
              [&](std::int64_t begin, std::int64_t end) {
                InvertBytes(picture.Bits() + begin, end - begin);
              });
}

void Posterize(const Picture24& source, Picture24& destination, int step) {
  if (step < 1) throw Error("The posterize step must be at least 1.");
  destination.SetSize(source.Width(), source.Height());
  PosterizeDivision division;
  const bool divide = FindDivision(step, division);
  // Two bytes per item: one read and one written.
  ParallelFor(Writes(destination), source.Width() * std::int64_t{source.Height()} * 3, 2,
              [&](std::int64_t begin, std::int64_t end) {
                const std::uint8_t* from = source.Bits() + begin;
                std::uint8_t* to = destination.Bits() + begin;
                if (divide)
                  PosterizeBytes(from, to, end - begin, division);
                else
                  PosterizeByTable(from, to, end - begin, step);
              });
}

}  // namespace lumetta
