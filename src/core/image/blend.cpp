#include "core/image/blend.h"

#include "core/image/vector_clones.h"

namespace lumetta {

// Branch-free per pixel (weight 0 gives dst by the formula itself, only
// weight 255 needs a select), so the compiler vectorises both loops; the
// AVX2 clone multiplies 32-bit lanes natively where the machine has it.
LUMETTA_VECTOR_CLONES void BlendRow(const Color32* src, Color32* dst, int count,
                                    std::uint32_t master_alpha) {
  if (master_alpha == 0) return;
  if (master_alpha == 255) {
    for (int i = 0; i < count; ++i) {
      const std::uint32_t w = src[i] >> 24;
      const Color32 mixed = BlendChannels(src[i], dst[i], w);
      dst[i] = w == 255 ? src[i] : mixed;
    }
    return;
  }
  for (int i = 0; i < count; ++i) {
    const std::uint32_t w = ((src[i] >> 24) * master_alpha + 128) >> 8;
    dst[i] = BlendChannels(src[i], dst[i], w);
  }
}

}  // namespace lumetta
