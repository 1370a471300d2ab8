#include "core/image/blend.h"

namespace lumetta {

void BlendRow(const Color32* src, Color32* dst, int count, std::uint32_t master_alpha) {
  if (master_alpha == 0) return;
  for (int i = 0; i < count; ++i) dst[i] = BlendPixel(src[i], dst[i], master_alpha);
}

}  // namespace lumetta
