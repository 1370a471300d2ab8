#include <cstring>
#include <utility>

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

// Widens in place, so it runs from the last pixel down: pixel i's three
// bytes lie at 3i, below where its four go (4i), and every lower pixel's
// bytes lie below both. Four pixels a step read 16 bytes, the 4 past the
// group belonging to pixels already widened and not used.
__attribute__((target("ssse3"))) void WidenGroupsSsse3(std::uint8_t* bytes, std::int64_t groups) {
  const __m128i shuffle = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (std::int64_t g = groups - 1; g >= 0; --g) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + g * 12));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + g * 16),
                     _mm_or_si128(_mm_shuffle_epi8(v, shuffle), alpha));
  }
}

const bool kHasSsse3 = __builtin_cpu_supports("ssse3");
#endif

// Pixels [from, to) widened in place, the last first.
void WidenScalar(std::uint8_t* bytes, std::int64_t from, std::int64_t to) {
  for (std::int64_t i = to - 1; i >= from; --i) {
    const std::uint8_t* s = bytes + 3 * i;
    const Color32 c = 0xFF000000u | Color32{s[2]} << 16 | Color32{s[1]} << 8 | s[0];
    std::memcpy(bytes + 4 * i, &c, 4);
  }
}

// `n` pixels of three bytes at the start of `bytes` (which holds 4n) made
// into n opaque Color32 values.
void WidenInPlace(std::uint8_t* bytes, std::int64_t n) {
#if LUMETTA_HAS_SSSE3
  // A group's 16-byte read must stay inside the 4n bytes: n >= 4 suffices.
  if (kHasSsse3 && n >= 4) {
    const std::int64_t groups = n / 4;
    WidenScalar(bytes, groups * 4, n);
    WidenGroupsSsse3(bytes, groups);
    return;
  }
#endif
  WidenScalar(bytes, 0, n);
}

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

void MoveToBitmap32(Picture24&& src, Bitmap32& dst) {
  const int w = src.Width(), h = src.Height();
  const std::int64_t n = std::int64_t{w} * h;
  if (n == 0 || src.BufferBytes() != static_cast<std::size_t>(n) * 4) {
    FromPicture24(src, dst);
    return;
  }
  PixelBuffer pixels = src.TakePixels();
  WidenInPlace(pixels.data(), n);
  dst.AdoptPixels(w, h, std::move(pixels));
}

void FromPicture24(const Picture24& src, Bitmap32& dst) {
  dst.SetSize(src.Width(), src.Height());
  Unpack(src.Bits(), dst.BitsToOverwrite(), std::int64_t{src.Width()} * src.Height());
}

}  // namespace lumetta
