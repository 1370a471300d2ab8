#include "core/decoration/masks.h"

#include "core/error.h"
#include "core/image/bitmap_ops.h"

namespace lumetta {

void SetAlphaFromMask(Bitmap32& layer, const Bitmap32& mask, StretchFilter filter) {
  if (mask.Empty()) throw Error("The mask picture is empty.");
  if (layer.Empty()) return;
  Bitmap32 stretched(layer.Width(), layer.Height());
  Bitmap32 m = mask;
  m.ResetAlpha();
  m.draw_mode = DrawMode::dmOpaque;
  m.stretch_filter = filter;
  m.StretchOnto(stretched, stretched.BoundsRect());
  SetAlphaFromIntensity(layer, stretched);
}

void MakeColorTransparent(Bitmap32& bitmap, Color32 key) {
  const std::int64_t count = bitmap.PixelCount();
  Color32* p = bitmap.Bits();
  // Intensity of pure black is 0 and of pure white 255, so the two-color
  // temporary the rule goes through comes down to this.
  for (std::int64_t i = 0; i < count; ++i)
    p[i] = p[i] == key ? (p[i] & 0x00FFFFFFu) : (p[i] | 0xFF000000u);
}

}  // namespace lumetta
