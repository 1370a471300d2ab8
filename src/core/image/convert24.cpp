#include <cstring>

#include "core/image/bitmap32.h"
#include "core/image/picture24.h"

#if defined(__x86_64__)
#include <tmmintrin.h>
#define LUMETTA_HAS_SSSE3 1
#endif

namespace lumetta {
namespace {

// Both pictures pack their rows without padding, so a whole picture converts
// as one run of pixels.

void PackScalar(const Color32* s, std::uint8_t* d, std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i, d += 3) {
    const Color32 c = s[i];
    d[0] = static_cast<std::uint8_t>(c);
    d[1] = static_cast<std::uint8_t>(c >> 8);
    d[2] = static_cast<std::uint8_t>(c >> 16);
  }
}

void UnpackScalar(const std::uint8_t* s, Color32* d, std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i, s += 3)
    d[i] = 0xFF000000u | Color32{s[2]} << 16 | Color32{s[1]} << 8 | s[0];
}

#if LUMETTA_HAS_SSSE3
// Four pixels a step: 16 bytes in, 12 out. The store writes 16 bytes, so the
// loop stops while at least one more group follows to overwrite the extra 4.
__attribute__((target("ssse3"))) void PackSsse3(const Color32* s, std::uint8_t* d, std::int64_t n) {
  const __m128i shuffle = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
  std::int64_t i = 0;
  for (; i + 8 <= n; i += 4, d += 12) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_shuffle_epi8(v, shuffle));
  }
  PackScalar(s + i, d, n - i);
}

// Four pixels a step: reads 16 bytes (12 used), so the loop keeps 4 bytes of
// slack before the end of the source.
__attribute__((target("ssse3"))) void UnpackSsse3(const std::uint8_t* s, Color32* d,
                                                  std::int64_t n) {
  const __m128i shuffle = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  std::int64_t i = 0;
  for (; i + 6 <= n; i += 4, s += 12) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                     _mm_or_si128(_mm_shuffle_epi8(v, shuffle), alpha));
  }
  UnpackScalar(s, d + i, n - i);
}

const bool kHasSsse3 = __builtin_cpu_supports("ssse3");
#endif

void Pack(const Color32* s, std::uint8_t* d, std::int64_t n) {
#if LUMETTA_HAS_SSSE3
  if (kHasSsse3) return PackSsse3(s, d, n);
#endif
  PackScalar(s, d, n);
}

void Unpack(const std::uint8_t* s, Color32* d, std::int64_t n) {
#if LUMETTA_HAS_SSSE3
  if (kHasSsse3) return UnpackSsse3(s, d, n);
#endif
  UnpackScalar(s, d, n);
}

}  // namespace

void ToPicture24(const Bitmap32& src, Picture24& dst) {
  dst.SetSize(src.Width(), src.Height());
  Pack(src.Bits(), dst.Bits(), src.PixelCount());
}

Picture24 ToPicture24(const Bitmap32& src) {
  Picture24 out;
  ToPicture24(src, out);
  return out;
}

void FromPicture24(const Picture24& src, Bitmap32& dst) {
  dst.SetSize(src.Width(), src.Height());
  Unpack(src.Bits(), dst.BitsToOverwrite(), std::int64_t{src.Width()} * src.Height());
}

}  // namespace lumetta
