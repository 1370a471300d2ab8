/*
 * Per-row pixel kernels for the view's scaler: mixing two rows by one factor, mixing pixel pairs
 * picked from one row by per-pixel columns and factors, and blending one row over another by alpha
 * and a master opacity. On x86 builds each public entry hands the row to an eight-pixel AVX2 loop
 * when the processor supports it. That loop stops at the last whole group of eight and passes the
 * rest to the same scalar tail used on other processors, so every path ends in the same
 * per-channel rule. The only shared state is the cached processor flag.
 */
#include "core/document/scaler_kernels.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define LUMETTA_X86 1
#endif

namespace lumetta {
namespace {

// The source alpha scaled by master, with rounding; master 255 keeps the alpha unchanged. For
// alpha 200 and master 128, (25600 + 128) >> 8 gives 100.
inline std::uint32_t Weight(Color32 s, std::uint32_t master) {
  const std::uint32_t a = s >> 24;
  return master == 255 ? a : (a * master + 128) >> 8;
}

// Weight 255 copies the source, weight 0 leaves dst untouched, and any weight between mixes dst
// towards src.
void BlendTail(const Color32* src, Color32* dst, int from, int count, std::uint32_t master) {
  for (int i = from; i < count; ++i) {
    const std::uint32_t w = Weight(src[i], master);
    if (w == 255)
      dst[i] = src[i];
    else if (w != 0)
      dst[i] = Mix(dst[i], src[i], w);
  }
}

void MixTail(const Color32* a, const Color32* b, std::uint32_t f, Color32* out, int from,
             int count) {
  for (int i = from; i < count; ++i) out[i] = Mix(a[i], b[i], f);
}

void GatherTail(const Color32* row, const int* c0, const int* c1, const std::uint32_t* f,
                Color32* out, int from, int count) {
  for (int i = from; i < count; ++i) out[i] = Mix(row[c0[i]], row[c1[i]], f[i]);
}

#if LUMETTA_X86

// Eight channels of two pixels per 128-bit half, each pixel with its own f
// in a 32-bit lane. The AVX2 form works on each 128-bit half the same way.
__attribute__((target("avx2"))) inline __m256i Mix8(__m256i a, __m256i b, __m256i f32) {
  const __m256i zero = _mm256_setzero_si256();
  // Copying f into the upper 16 bits and then duplicating dwords puts a pixel's f in all four of
  // its 16-bit channel lanes, matching the byte unpacking below.
  const __m256i f16 = _mm256_or_si256(f32, _mm256_slli_epi32(f32, 16));
  const __m256i f_lo = _mm256_unpacklo_epi32(f16, f16);
  const __m256i f_hi = _mm256_unpackhi_epi32(f16, f16);
  const __m256i k256 = _mm256_set1_epi16(256);
  const __m256i k128 = _mm256_set1_epi16(128);
  // Widened to 16 bits, a * (256 - f) + b * f + 128 peaks at 255 * 256 + 128 = 65408, so it stays
  // inside an unsigned 16-bit lane; the logical shift and unsigned pack then give back bytes.
  const __m256i lo = _mm256_add_epi16(
      _mm256_add_epi16(
          _mm256_mullo_epi16(_mm256_unpacklo_epi8(a, zero), _mm256_sub_epi16(k256, f_lo)),
          _mm256_mullo_epi16(_mm256_unpacklo_epi8(b, zero), f_lo)),
      k128);
  const __m256i hi = _mm256_add_epi16(
      _mm256_add_epi16(
          _mm256_mullo_epi16(_mm256_unpackhi_epi8(a, zero), _mm256_sub_epi16(k256, f_hi)),
          _mm256_mullo_epi16(_mm256_unpackhi_epi8(b, zero), f_hi)),
      k128);
  return _mm256_packus_epi16(_mm256_srli_epi16(lo, 8), _mm256_srli_epi16(hi, 8));
}

__attribute__((target("avx2"))) inline __m256i Load8(const Color32* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
__attribute__((target("avx2"))) inline void Store8(Color32* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

__attribute__((target("avx2"))) void MixLinesAvx2(const Color32* a, const Color32* b,
                                                  std::uint32_t f, Color32* out, int n) {
  const __m256i fv = _mm256_set1_epi32(static_cast<int>(f));
  int i = 0;
  for (; i + 8 <= n; i += 8) Store8(out + i, Mix8(Load8(a + i), Load8(b + i), fv));
  MixTail(a, b, f, out, i, n);
}

// Plain loads rather than the gather instruction, which some processors run
// slowly (microcode) while eight loads stay fast everywhere.
__attribute__((target("avx2"))) inline __m256i Pick8(const Color32* row, const int* c) {
  return _mm256_setr_epi32(static_cast<int>(row[c[0]]), static_cast<int>(row[c[1]]),
                           static_cast<int>(row[c[2]]), static_cast<int>(row[c[3]]),
                           static_cast<int>(row[c[4]]), static_cast<int>(row[c[5]]),
                           static_cast<int>(row[c[6]]), static_cast<int>(row[c[7]]));
}

__attribute__((target("avx2"))) void GatherMixAvx2(const Color32* row, const int* c0, const int* c1,
                                                   const std::uint32_t* f, Color32* out, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8)
    Store8(out + i, Mix8(Pick8(row, c0 + i), Pick8(row, c1 + i),
                         _mm256_loadu_si256(reinterpret_cast<const __m256i*>(f + i))));
  GatherTail(row, c0, c1, f, out, i, n);
}

// Runs of opaque pixels are copied and runs of clear ones skipped, as a
// photo layer is mostly one or the other.
__attribute__((target("avx2"))) void BlendLineAvx2(const Color32* src, Color32* dst, int n,
                                                   std::uint32_t master) {
  const __m256i k255 = _mm256_set1_epi32(255);
  const __m256i k128 = _mm256_set1_epi32(128);
  const __m256i m = _mm256_set1_epi32(static_cast<int>(master));
  const __m256i zero = _mm256_setzero_si256();
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i s = Load8(src + i);
    __m256i w = _mm256_srli_epi32(s, 24);
    // w and master are at most 255, so the low half of each 16-bit product holds the whole result,
    // and the upper halves of the 32-bit lanes multiply zeros.
    if (master != 255) w = _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi16(w, m), k128), 8);
    const __m256i full = _mm256_cmpeq_epi32(w, k255);
    // movemask is -1 only when all 32 bytes compare equal, that is, when all eight weights are
    // 255.
    if (_mm256_movemask_epi8(full) == -1) {
      Store8(dst + i, s);
      continue;
    }
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(w, zero)) == -1) continue;
    const __m256i mixed = Mix8(Load8(dst + i), s, w);
    // Lanes with weight 0 come out unchanged, since (dst * 256 + 128) >> 8 is dst. Lanes with
    // weight 255 take the source exactly through the mask, which matches BlendTail.
    Store8(dst + i, _mm256_blendv_epi8(mixed, s, full));
  }
  BlendTail(src, dst, i, n, master);
}

bool HasAvx2() {
  // A function-local static is initialised on the first call and reused afterwards, including
  // across threads.
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

#endif

}  // namespace

void MixLines(const Color32* a, const Color32* b, std::uint32_t f, Color32* out, int count) {
#if LUMETTA_X86
  if (HasAvx2()) return MixLinesAvx2(a, b, f, out, count);
#endif
  MixTail(a, b, f, out, 0, count);
}

void GatherMix(const Color32* row, const int* col0, const int* col1, const std::uint32_t* frac,
               Color32* out, int count) {
#if LUMETTA_X86
  if (HasAvx2()) return GatherMixAvx2(row, col0, col1, frac, out, count);
#endif
  GatherTail(row, col0, col1, frac, out, 0, count);
}

void BlendLine(const Color32* src, Color32* dst, int count, std::uint32_t master) {
  // Master 0 makes every weight 0, so dst stays as it is.
  if (master == 0) return;
#if LUMETTA_X86
  if (HasAvx2()) return BlendLineAvx2(src, dst, count, master);
#endif
  BlendTail(src, dst, 0, count, master);
}

}  // namespace lumetta
