/*
 * Whole-bitmap pixel conversions that share one loop, ForEachPixel. It sizes dst like src, then
 * writes each pixel from the old dst pixel and the src pixel at the same index.
 */
#include "core/image/bitmap_ops.h"

#include "core/image/vector_clones.h"

namespace lumetta {
namespace {

// Applies `op` (dst pixel, src pixel) -> new dst pixel over the whole bitmap.
template <typename Op>
void ForEachPixel(Bitmap32& dst, const Bitmap32& src, Op op) {
  // SetSize keeps dst's pixels only when the size already matches. With dst and src the same
  // bitmap the size always matches, and each pixel is read before it is written.
  dst.SetSize(src.Width(), src.Height());
  const Color32* s = src.Bits();
  Color32* d = dst.Bits();
  const std::int64_t n = src.PixelCount();
  for (std::int64_t i = 0; i < n; ++i) d[i] = op(d[i], s[i]);
}

// Multiplying by 0x010101 copies v into red, green and blue: v = 128 gives 0xFF808080.
constexpr Color32 OpaqueGray(std::uint32_t v) { return 0xFF000000u | v * 0x010101u; }

}  // namespace

LUMETTA_VECTOR_CLONES void SetAlphaFromIntensity(Bitmap32& dst, const Bitmap32& src) {
  // Intensity is at most 255, so shifted by 24 it fills only the alpha byte.
  ForEachPixel(dst, src,
               [](Color32 d, Color32 s) { return (d & 0x00FFFFFFu) | Intensity(s) << 24; });
}

void InvertAll(Bitmap32& dst, const Bitmap32& src) {
  ForEachPixel(dst, src, [](Color32, Color32 s) { return ~s; });
}

void InvertColor(Bitmap32& dst, const Bitmap32& src) {
  // XOR with 0x00FFFFFF flips the color bytes only: 0x80102030 becomes 0x80EFDFCF.
  ForEachPixel(dst, src, [](Color32, Color32 s) { return s ^ 0x00FFFFFFu; });
}

LUMETTA_VECTOR_CLONES void GrayFromAlpha(Bitmap32& dst, const Bitmap32& src) {
  ForEachPixel(dst, src, [](Color32, Color32 s) { return OpaqueGray(AlphaOf(s)); });
}

LUMETTA_VECTOR_CLONES void GrayFromIntensity(Bitmap32& dst, const Bitmap32& src) {
  ForEachPixel(dst, src, [](Color32, Color32 s) { return OpaqueGray(Intensity(s)); });
}

}  // namespace lumetta
