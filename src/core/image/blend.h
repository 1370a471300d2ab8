#pragma once

#include <cstdint>

#include "core/image/color32.h"

namespace lumetta {

// The dmBlend rule. The weight w (0..255) of a source pixel is its alpha with
// the master alpha folded in: w = alpha when master is 255, otherwise
// (alpha * master + 128) shr 8. Weight 255 replaces the destination, weight 0
// leaves it, and otherwise every channel, alpha included, becomes
//   dst + ((src - dst) * w + 128) shr 8      (shr floors negative values)
// which is src * w + dst * (1 - w) in 8-bit fixed point with rounding.
inline std::uint32_t BlendWeight(Color32 src, std::uint32_t master_alpha) {
  const std::uint32_t a = AlphaOf(src);
  return master_alpha == 255 ? a : (a * master_alpha + 128) >> 8;
}

inline Color32 BlendChannels(Color32 src, Color32 dst, std::int32_t w) {
  Color32 out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::int32_t s = (src >> shift) & 0xFF;
    const std::int32_t d = (dst >> shift) & 0xFF;
    out |= static_cast<Color32>(d + (((s - d) * w + 128) >> 8)) << shift;
  }
  return out;
}

inline Color32 BlendPixel(Color32 src, Color32 dst, std::uint32_t master_alpha) {
  const std::uint32_t w = BlendWeight(src, master_alpha);
  if (w == 255) return src;
  if (w == 0) return dst;
  return BlendChannels(src, dst, static_cast<std::int32_t>(w));
}

// Blends `count` source pixels over the destination row.
void BlendRow(const Color32* src, Color32* dst, int count, std::uint32_t master_alpha);

}  // namespace lumetta
