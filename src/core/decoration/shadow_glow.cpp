#include "core/decoration/shadow_glow.h"

#include <cstring>
#include <utility>

#include "core/decoration/masks.h"
#include "core/effects/filters/filters.h"
#include "core/error.h"
#include "core/image/bitmap_ops.h"
#include "core/image/rounding.h"

namespace lumetta {

namespace {

// The layer's alpha, moved by (`at`, `at`) onto a transparent plane of the
// grown size: a gray picture of the shape, kept as its one channel.
PixelBuffer ShapePlane(const Bitmap32& layer, int width, int height, int at) {
  PixelBuffer plane(static_cast<std::size_t>(width) * height);
  std::memset(plane.data(), 0, plane.size());
  for (int y = 0; y < layer.Height(); ++y) {
    const Color32* in = layer.Row(y);
    std::uint8_t* out = plane.data() + static_cast<std::size_t>(y + at) * width + at;
    for (int x = 0; x < layer.Width(); ++x) out[x] = static_cast<std::uint8_t>(AlphaOf(in[x]));
  }
  return plane;
}

void SetAlphaFromPlane(Bitmap32& bitmap, const PixelBuffer& plane) {
  const std::uint8_t* in = plane.data();
  for (int y = 0; y < bitmap.Height(); ++y) {
    Color32* row = bitmap.Row(y);
    for (int x = 0; x < bitmap.Width(); ++x, ++in)
      row[x] = (row[x] & 0x00FFFFFFu) | std::uint32_t{*in} << 24;
  }
}

}  // namespace

// The shadow's alpha is the shape's alpha blurred by ScaledBlur's passes. The
// shape is gray, so its one channel is blurred as a plane of bytes: the same
// numbers as blurring the gray picture, a third of the work.
void AddDropShadow(Bitmap32& layer, int size, int blur) {
  if (layer.Empty()) return;
  const int w = layer.Width(), h = layer.Height();
  const double x = size / 150.0;
  const int s = Round(w * x);
  const int half = Round(w * x / 2);
  PixelBuffer shadow = ShapePlane(layer, w + s, h + s, half);
  RepeatBlurGray(shadow.data(), w + s, h + s, Round(blur * ((w + s) / 800.0)));
  const Bitmap32 own = layer;
  layer.SetSize(w + s, h + s);
  layer.draw_mode = DrawMode::dmBlend;
  SetAlphaFromPlane(layer, shadow);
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
  layer = std::move(canvas);
  layer.draw_mode = DrawMode::dmBlend;
  SetAlphaFromMask(layer, glow_mask, StretchFilter::sfNearest);
  return at;
}

}  // namespace lumetta
