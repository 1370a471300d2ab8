#pragma once

#include <cstdint>

#include "core/image/color32.h"

namespace lumetta {

// The row kernels of the view's scaler. Every channel of a mix is
// (a * (256 - f) + b * f + 128) shr 8, which equals a + ((b - a) * f + 128)
// shr 8 with a flooring shift: the rule of the stretch and of the blend, so
// these give exactly the pixels of Bitmap32::StretchOnto and BlendRow. They
// use AVX2 or SSE2 where the processor has them; the results are the same.

// out[i] = a[i] mixed towards b[i] by f (0..255).
void MixLines(const Color32* a, const Color32* b, std::uint32_t f, Color32* out, int count);
// out[i] = row[col0[i]] mixed towards row[col1[i]] by frac[i].
void GatherMix(const Color32* row, const int* col0, const int* col1, const std::uint32_t* frac,
               Color32* out, int count);
// The dmBlend rule of blend.h: src over dst with its alpha and `master`.
void BlendLine(const Color32* src, Color32* dst, int count, std::uint32_t master);

// The packed scalar mix, for single pixels.
inline Color32 Mix(Color32 a, Color32 b, std::uint32_t f) {
  const std::uint32_t g = 256 - f;
  const std::uint32_t rb =
      (((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f + 0x00800080u) >> 8) & 0x00FF00FFu;
  const std::uint32_t ag =
      (((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f + 0x00800080u) & 0xFF00FF00u;
  return rb | ag;
}

}  // namespace lumetta
