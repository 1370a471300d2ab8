#include "core/decoration/shadow_glow.h"

#include "core/decoration/masks.h"
#include "core/effects/sharpen_blur_effects.h"
#include "core/error.h"
#include "core/image/bitmap_ops.h"
#include "core/image/rounding.h"

namespace lumetta {

void AddDropShadow(Bitmap32& layer, int size, int blur) {
  if (layer.Empty()) return;
  const int w = layer.Width(), h = layer.Height();
  const double x = size / 150.0;
  const int s = Round(w * x);
  const int half = Round(w * x / 2);
  // The shape, white on black, moved by half the growth inside the grown
  // canvas: its blur is the shadow's alpha.
  Bitmap32 shape;
  GrayFromAlpha(shape, layer);
  Bitmap32 canvas(w + s, h + s);
  canvas.Clear(0x00000000u);
  shape.draw_mode = DrawMode::dmOpaque;
  shape.DrawOnto(canvas, half, half);
  ScaledBlur(canvas, blur);
  const Bitmap32 own = layer;
  layer.SetSize(w + s, h + s);
  layer.draw_mode = DrawMode::dmBlend;
  SetAlphaFromIntensity(layer, canvas);
  own.DrawOnto(layer, 0, 0);
}

int AddGlow(Bitmap32& layer, Color32 color, int glow_percent, const Bitmap32& glow_mask) {
  if (glow_mask.Empty()) throw Error("The glow mask picture is empty.");
  if (layer.Empty()) return 0;
  const int w = layer.Width(), h = layer.Height();
  const double x = glow_percent / 100.0;
  const int e = Round(w * 2 * x);
  const int at = Round(w * x);
  Bitmap32 canvas(w + e, h + e);
  canvas.Clear(color | 0xFF000000u);
  layer.DrawOnto(canvas, at, at);
  layer = canvas;
  layer.draw_mode = DrawMode::dmBlend;
  SetAlphaFromMask(layer, glow_mask, StretchFilter::sfNearest);
  return at;
}

}  // namespace lumetta
