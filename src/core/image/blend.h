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

// src * w + dst * (256 - w) + 128, shr 8, two channels per 32-bit half:
// each half stays below 65536, so no channel spills into the next. Equal to
// dst + ((src - dst) * w + 128) shr 8 with a flooring shift.
inline Color32 BlendChannels(Color32 src, Color32 dst, std::uint32_t w) {
  const std::uint32_t iw = 256 - w;
  const std::uint32_t rb =
      (((src & 0x00FF00FFu) * w + (dst & 0x00FF00FFu) * iw + 0x00800080u) >> 8) & 0x00FF00FFu;
  const std::uint32_t ag =
      (((src >> 8) & 0x00FF00FFu) * w + ((dst >> 8) & 0x00FF00FFu) * iw + 0x00800080u) &
      0xFF00FF00u;
  return rb | ag;
}

inline Color32 BlendPixel(Color32 src, Color32 dst, std::uint32_t master_alpha) {
  const std::uint32_t w = BlendWeight(src, master_alpha);
  return w == 255 ? src : BlendChannels(src, dst, w);
}

// Blends `count` source pixels over the destination row.
void BlendRow(const Color32* src, Color32* dst, int count, std::uint32_t master_alpha);

}  // namespace lumetta
