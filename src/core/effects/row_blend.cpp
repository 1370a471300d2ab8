#include "core/effects/row_blend.h"

#include <algorithm>

#include "core/image/blend.h"
#include "core/image/vector_clones.h"

namespace lumetta {

LUMETTA_VECTOR_CLONES void IntensityRow(const Color32* pixels, std::uint8_t* intensities,
                                        int count) {
  for (int x = 0; x < count; ++x) intensities[x] = static_cast<std::uint8_t>(Intensity(pixels[x]));
}

// Masks have wide parts of weight 0, which leave the row as it is, and of
// 255, which replace it: pieces of a row that are wholly one of them are
// skipped or copied without reading what they would not change. Elsewhere
// it is BlendRow at master alpha 255 with the alpha taken from `weights`.
LUMETTA_VECTOR_CLONES void BlendThroughWeights(const Color32* colors, const std::uint8_t* weights,
                                               Color32* row, int count) {
  constexpr int kPiece = 128;
  for (int x = 0; x < count; x += kPiece) {
    const int end = std::min(count, x + kPiece);
    std::uint8_t any = 0, all = 255;
    for (int i = x; i < end; ++i) {
      any |= weights[i];
      all &= weights[i];
    }
    if (any == 0) continue;
    if (all == 255) {
      for (int i = x; i < end; ++i) row[i] = colors[i] | 0xFF000000u;
      continue;
    }
    for (int i = x; i < end; ++i) {
      const std::uint32_t w = weights[i];
      const Color32 src = (colors[i] & 0x00FFFFFFu) | w << 24;
      const Color32 mixed = BlendChannels(src, row[i], w);
      row[i] = w == 255 ? src : mixed;
    }
  }
}

}  // namespace lumetta
