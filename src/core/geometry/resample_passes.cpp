/*
 * Applies precomputed taps to 8-bit channels. ResampleAcross builds each output pixel from taps
 * pixels of one row. ResampleDown builds each output byte from the same byte in taps rows. With
 * SSE2, weights are taken in pairs by _mm_madd_epi16, which needs an even tap count. Other builds,
 * and ResampleDown's last bytes, use plain loops. Both paths sum in 32-bit integers, round half
 * up, and clamp to 0..255, so they give the same bytes.
 */
#include "core/geometry/resample_passes.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumetta {
namespace {

inline std::uint8_t Store(int sum) {
  // For example, a sum of 128.5 x 16384 = 2105344 becomes 129. Negative sums from spline lobes
  // clamp to 0.
  const int v = (sum + kResampleWeightOne / 2) >> kResampleWeightBits;
  return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Two 16-bit weights side by side, as _mm_madd_epi16 pairs them with the
// interleaved channels of two pixels or two rows.
inline std::int32_t Pair(const std::int16_t* w) {
  // Each weight is cast through uint16 first, so a negative w[0] cannot sign-extend into w[1]'s
  // half.
  return static_cast<std::int32_t>(static_cast<std::uint16_t>(w[0]) |
                                   static_cast<std::uint32_t>(static_cast<std::uint16_t>(w[1]))
                                       << 16);
}

void DownTail(const std::uint8_t* const* rows, const std::int16_t* weight, int taps,
              std::uint8_t* out, int from, int bytes) {
  // Covers bytes from `from` to the end; that is the whole row when SSE2 is absent.
  for (int i = from; i < bytes; ++i) {
    int sum = 0;
    for (int k = 0; k < taps; ++k) sum += rows[k][i] * weight[k];
    out[i] = Store(sum);
  }
}

#if defined(__SSE2__)

inline __m128i Round(__m128i sum) {
  return _mm_srai_epi32(_mm_add_epi32(sum, _mm_set1_epi32(kResampleWeightOne / 2)),
                        kResampleWeightBits);
}

inline __m128i LoadPixel(const std::uint8_t* p) {
  std::int32_t v;
  // memcpy reads the four channels without an unaligned or aliased load, into the low lane.
  std::memcpy(&v, p, 4);
  return _mm_cvtsi32_si128(v);
}

#endif

}  // namespace

void ResampleAcross(const std::uint8_t* in, std::uint8_t* out, int width, const ResampleTaps& t) {
  const int* index = t.index.data();
  const std::int16_t* weight = t.weight.data();
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (int x = 0; x < width; ++x, index += t.taps, weight += t.taps, out += 4) {
    __m128i sum = zero;
    // Steps by two, relying on taps being even, so index[k + 1] is always in range.
    for (int k = 0; k < t.taps; k += 2) {
      // Interleaves two pixels' bytes. After widening, each 32-bit lane holds one channel of both
      // pixels, and madd yields p_c*w0 + q_c*w1 per channel.
      const __m128i two = _mm_unpacklo_epi8(LoadPixel(in + std::size_t(index[k]) * 4),
                                            LoadPixel(in + std::size_t(index[k + 1]) * 4));
      sum = _mm_add_epi32(
          sum, _mm_madd_epi16(_mm_unpacklo_epi8(two, zero), _mm_set1_epi32(Pair(weight + k))));
    }
    // Signed then unsigned saturating packs clamp to 0..255, as Store does.
    const __m128i words = _mm_packs_epi32(Round(sum), zero);
    const std::int32_t pixel = _mm_cvtsi128_si32(_mm_packus_epi16(words, zero));
    std::memcpy(out, &pixel, 4);
  }
#else
  for (int x = 0; x < width; ++x, index += t.taps, weight += t.taps, out += 4) {
    int sum[4] = {0, 0, 0, 0};
    for (int k = 0; k < t.taps; ++k) {
      const std::uint8_t* p = in + std::size_t(index[k]) * 4;
      for (int c = 0; c < 4; ++c) sum[c] += p[c] * weight[k];
    }
    for (int c = 0; c < 4; ++c) out[c] = Store(sum[c]);
  }
#endif
}

void ResampleDown(const std::uint8_t* const* rows, const std::int16_t* weight, int taps,
                  std::uint8_t* out, int bytes) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  // Sixteen bytes per step are four pixels, and every byte is filtered the same way.
  for (; i + 16 <= bytes; i += 16) {
    __m128i sum[4] = {zero, zero, zero, zero};
    for (int k = 0; k < taps; k += 2) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[k] + i));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[k + 1] + i));
      const __m128i w = _mm_set1_epi32(Pair(weight + k));
      const __m128i lo = _mm_unpacklo_epi8(a, b);
      const __m128i hi = _mm_unpackhi_epi8(a, b);
      // sum[0] to sum[3] hold bytes 0-3, 4-7, 8-11 and 12-15 of the block. The packs below restore
      // that order.
      sum[0] = _mm_add_epi32(sum[0], _mm_madd_epi16(_mm_unpacklo_epi8(lo, zero), w));
      sum[1] = _mm_add_epi32(sum[1], _mm_madd_epi16(_mm_unpackhi_epi8(lo, zero), w));
      sum[2] = _mm_add_epi32(sum[2], _mm_madd_epi16(_mm_unpacklo_epi8(hi, zero), w));
      sum[3] = _mm_add_epi32(sum[3], _mm_madd_epi16(_mm_unpackhi_epi8(hi, zero), w));
    }
    const __m128i low = _mm_packs_epi32(Round(sum[0]), Round(sum[1]));
    const __m128i high = _mm_packs_epi32(Round(sum[2]), Round(sum[3]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
  }
#endif
  // Finishes the fewer than 16 bytes left over, or every byte without SSE2.
  DownTail(rows, weight, taps, out, i, bytes);
}

}  // namespace lumetta
