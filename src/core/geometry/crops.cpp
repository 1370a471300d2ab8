/*
 * Canvas and layer crops. The canvas crop uses a tool layer tagged kCropRectangleTag:
 * StartCanvasCrop creates it, CanvasCropRectangle finds it and CropCanvas consumes it.
 * CropSelectedLayer cuts a layer's bitmap to a given area. Both clip through ClippedSource and
 * copy rows with CutOut before recording any undo, so a refused rectangle throws with history and
 * document untouched.
 */
#include "core/geometry/crops.h"

#include <algorithm>
#include <cmath>

#include "core/document/layer_geometry.h"
#include "core/document/layer_panel.h"
#include "core/error.h"
#include "core/geometry/crop_previews.h"
#include "core/image/blank_like.h"
#include "core/image/rounding.h"

namespace lumetta {
namespace {

// `area` clipped to 0..width x 0..height and rounded; throws when nothing is left.
Rect ClippedSource(const FloatRect& area, int width, int height, const char* what) {
  // Values are clamped first and rounded after. For example, area (-5, 10, 120.6, 40) on a 100 x
  // 50 picture gives 0, 10, 100, 40. An area lying wholly to the right, say left 150, gives left
  // 150 and right 100, which counts as Empty.
  const Rect r{Round(std::max(area.left, 0.0f)), Round(std::max(area.top, 0.0f)),
               Round(std::min(area.right, static_cast<float>(width))),
               Round(std::min(area.bottom, static_cast<float>(height)))};
  if (r.Empty())
    throw Error(std::string("The crop rectangle lies outside the ") + what +
                ": move it over what you want to keep.");
  return r;
}

Bitmap32 CutOut(const Bitmap32& source, const Rect& r) {
  Bitmap32 result = BlankLike(source, r.Width(), r.Height());
  // Copies r.Width() pixels of each source row, starting at column r.left.
  for (int y = 0; y < r.Height(); ++y)
    std::copy_n(source.Row(r.top + y) + r.left, r.Width(), result.Row(y));
  return result;
}

}  // namespace

PositionedLayer& StartCanvasCrop(Document& doc) {
  doc.RemoveToolLayers();
  PositionedLayer& layer = doc.CreateToolLayer();
  layer.tag = kCropRectangleTag;
  layer.on_paint = PaintGrayPreview;
  doc.SelectLayer(&layer);
  return layer;
}

PositionedLayer* CanvasCropRectangle(const Document& doc) {
  const LayerCollection& layers = doc.Layers();
  for (int i = 0; i < layers.Count(); ++i)
    if (layers.At(i)->tag == kCropRectangleTag) return layers.At(i);
  return nullptr;
}

void CropCanvas(Document& doc, History& history) {
  const PositionedLayer* rectangle = CanvasCropRectangle(doc);
  if (!rectangle) throw Error("There is no crop rectangle: choose Image, Crop to draw one.");
  const Bitmap32& picture = doc.MainPicture();
  const Rect r = ClippedSource(rectangle->location, picture.Width(), picture.Height(), "picture");
  Bitmap32 cut = CutOut(picture, r);
  // The undo is recorded before the picture is replaced. dx and dy keep the cut's offset from the
  // old picture's origin.
  history.RecordCropUndo();
  history.undo_slot.dx = r.left;
  history.undo_slot.dy = r.top;
  doc.ReplaceMainPicture(std::move(cut));
  doc.RemoveToolLayers();
  // Layers shift by the cut's offset so they stay over the same pixels. With r.left 30, a layer at
  // x 50 moves to x 20.
  MoveLayersBy(doc, -r.left, -r.top);
  LayerCollection& layers = doc.Layers();
  for (int i = 0; i < layers.Count(); ++i)
    if (BitmapLayer* layer = AsBitmapLayer(layers.At(i))) layer->cropped = true;
  doc.Changed();
}

void CropSelectedLayer(Document& doc, History& history, const FloatRect& area) {
  BitmapLayer* layer = doc.SelectedBitmapLayer();
  if (!layer) throw Error("Select a picture layer first.");
  const Bitmap32& bitmap = layer->bitmap;
  const Rect r = ClippedSource(area, bitmap.Width(), bitmap.Height(), "layer");
  // sx and sy are display pixels per bitmap pixel, measured before the bitmap is replaced. A layer
  // 200 wide over a 100-pixel bitmap gives sx 2, so a 40-pixel cut shows 80 wide.
  const double sx = std::fabs(layer->location.right - layer->location.left) / bitmap.Width();
  const double sy = std::fabs(layer->location.bottom - layer->location.top) / bitmap.Height();
  Bitmap32 cut = CutOut(bitmap, r);
  cut.draw_mode = DrawMode::dmBlend;
  history.RecordGeometryUndo();
  layer->bitmap = std::move(cut);
  LayerResetScaleClick(doc);
  // The location is read after LayerResetScaleClick, and its top-left corner is kept as the new
  // layer's corner.
  const FloatRect at = layer->location;
  doc.SelectLayer(nullptr);
  doc.SetLayerLocation(*layer, {at.left, at.top, static_cast<float>(at.left + r.Width() * sx),
                                static_cast<float>(at.top + r.Height() * sy)});
  doc.SelectLayer(layer);
  doc.modified = true;
  doc.Changed();
}

}  // namespace lumetta
