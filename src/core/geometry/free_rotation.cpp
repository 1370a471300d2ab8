/*
 * Turns the selected picture layer by any whole angle. TurnedSizeOf gives the bounding size, and a
 * matrix maps the old centre onto the new one. TransformBitmap then warps the rows in parallel
 * through TransformRows. Colors and alpha are warped apart: the alpha as a gray mask with a black
 * frame, the colors onto an opaque black bitmap. The warped mask's intensity then becomes the
 * result's alpha.
 */
#include "core/geometry/free_rotation.h"

#include <cmath>

#include "core/document/layer_panel.h"
#include "core/effects/filters/parallel_rows.h"
#include "core/error.h"
#include "core/image/bitmap_ops.h"
#include "core/image/blank_like.h"
#include "core/image/rounding.h"

namespace lumetta {
namespace {

// The angle's own constant, not M_PI: sizes are computed in single precision
// from it.
constexpr double kPi = 3.14159265358979;

}  // namespace

void TransformBitmap(const Bitmap32& source, Bitmap32& destination, const Matrix3& map,
                     TransformSampling sampling) {
  // Workers get half-open row ranges, and each range writes only its own destination rows.
  ParallelFor(Writes(destination), destination.Height(), std::int64_t{destination.Width()} * 4,
              [&](std::int64_t begin, std::int64_t end) {
                TransformRows(source, destination, map, sampling, static_cast<int>(begin),
                              static_cast<int>(end));
              });
}

TurnedSize TurnedSizeOf(int width, int height, int degrees) {
  const float theta = static_cast<float>(degrees * kPi / 180);
  // Absolute values give an angle and its negative the same size. For example, 90 degrees on 200 x
  // 100 gives c near 0 and s = 1, so about 100 x 200.
  const float c = std::fabs(std::cos(theta)), s = std::fabs(std::sin(theta));
  return {c * width + s * height, s * width + c * height};
}

void RotateSelectedLayer(Document& doc, int degrees, TransformSampling sampling) {
  BitmapLayer* layer = doc.SelectedBitmapLayer();
  if (!layer) throw Error("Select a picture layer first.");
  LayerRescaleClick(doc);
  const int w = layer->bitmap.Width(), h = layer->bitmap.Height();
  const TurnedSize turned = TurnedSizeOf(w, h, degrees);
  // For example, 45 degrees on 100 x 100 gives about 141.42 per side, rounded to 141. The matrix
  // below keeps the unrounded size for its centre.
  const int w2 = Round(turned.width), h2 = Round(turned.height);
  CheckPictureSize(w2, h2, "layer");
  // Moves the old centre to the origin, turns about it, then moves it to the centre of the
  // unrounded turned size.
  const Matrix3 map = Matrix3::Translation(turned.width / 2, turned.height / 2) *
                      Matrix3::Rotation(degrees * kPi / 180) *
                      Matrix3::Translation(-w / 2.0, -h / 2.0);

  // The alpha travels as a gray mask whose outer 2 pixels are black.
  Bitmap32 mask;
  GrayFromAlpha(mask, layer->bitmap);
  mask.FrameRect(0, 0, w, h, kOpaqueBlack);
  // The second call draws the ring just inside the first, which makes the band two pixels wide.
  mask.FrameRect(1, 1, w - 1, h - 1, kOpaqueBlack);
  Bitmap32 turned_mask(w2, h2);
  TransformBitmap(mask, turned_mask, map, sampling);

  Bitmap32 colors = layer->bitmap;
  // Alpha travels only in the mask, so the color copy drops it before the warp.
  colors.ResetAlpha();
  Bitmap32 result = BlankLike(layer->bitmap, w2, h2);
  result.Clear(kOpaqueBlack);
  TransformBitmap(colors, result, map, sampling);
  // Black in the warped mask, from the frame or from uncovered corners, becomes transparency here.
  SetAlphaFromIntensity(result, turned_mask);

  const FloatRect old = layer->location;
  // Deselected during the swap, so that selecting it again builds the frame around the new size.
  doc.SelectLayer(nullptr);
  layer->bitmap = std::move(result);
  // Keeps the old top-left corner and uses the unrounded turned size, not the bitmap's rounded
  // one.
  doc.SetLayerLocation(*layer,
                       {old.left, old.top, old.left + turned.width, old.top + turned.height});
  doc.SelectLayer(layer);
  doc.modified = true;
  doc.Changed();
}

}  // namespace lumetta
