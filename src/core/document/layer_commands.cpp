#include "core/document/layer_commands.h"

#include "core/document/composite.h"

namespace lumetta {
namespace {

constexpr float kCloneOffset = 30;
constexpr Color32 kTransparentWhite = 0x00FFFFFFu;

FloatRect Shifted(const FloatRect& r, float d) {
  return {r.left + d, r.top + d, r.right + d, r.bottom + d};
}

}  // namespace

// The band stays the topmost layer, so that one level up from just under it
// cannot hide the layer above its own frame (and every rule that takes the
// top of the stack for the band holds).
void ReorderSelectedLayer(Document& doc, ReorderMove move) {
  PositionedLayer* layer = doc.Selected();
  if (!layer) return;
  LayerCollection& layers = doc.Layers();
  const int index = layers.IndexOf(layer);
  int target = index;
  switch (move) {
    case ReorderMove::kBringToFront:
      target = layers.Count() - 2;
      break;
    case ReorderMove::kSendToBack:
      target = 0;
      break;
    case ReorderMove::kOneLevelUp:
      target = index + 1;
      break;
    case ReorderMove::kOneLevelDown:
      target = index - 1;
      break;
  }
  layers.SetIndex(*layer, target);
  if (RubberbandLayer* band = doc.RubberBand()) layers.SetIndex(*band, layers.Count() - 1);
  doc.Changed(layer->location);
}

void CloneSelectedLayer(Document& doc) {
  PositionedLayer* selected = doc.Selected();
  if (!selected) return;
  const FloatRect location = Shifted(selected->location, kCloneOffset);
  if (const BitmapLayer* picture = AsBitmapLayer(selected)) {
    Bitmap32 copy = picture->bitmap;
    copy.draw_mode = DrawMode::dmBlend;
    BitmapLayer& clone = doc.AddBitmapLayer();
    clone.bitmap = std::move(copy);
    clone.location = location;
    doc.Changed(location);
    doc.SelectLayer(&clone);
    return;
  }
  PositionedLayer& clone = doc.CreateToolLayer();
  clone.tag = kEmptyToolLayerTag;
  clone.on_paint = [](Bitmap32&, const FloatRect&, const Rect&) {};
  doc.SetLayerLocation(clone, location);
  doc.SelectLayer(&clone);
}

void DeleteSelectedLayer(Document& doc) {
  PositionedLayer* layer = doc.Selected();
  if (!layer) return;
  doc.SelectLayer(nullptr);
  doc.DestroyLayer(*layer);
}

// The merged picture keeps the main picture's own filter and draw mode, so
// that the "Interpolate" switch still holds for it afterwards.
void FlattenLayers(Document& doc) {
  doc.RemoveToolLayers();
  // Nothing to merge: the composite of an opaque main picture alone is that
  // picture, and copying a large one would only cost time.
  if (doc.Layers().Count() == 0 && doc.MainPicture().draw_mode == DrawMode::dmOpaque) {
    doc.SelectLayer(nullptr);
    return;
  }
  Bitmap32 merged = RenderComposite(doc);
  doc.RemoveAllLayers();
  doc.ReplaceMainPicture(std::move(merged));
}

void ConvertPictureToLayer(Document& doc) {
  doc.RemoveToolLayers();
  Bitmap32& main = doc.MainPicture();
  Bitmap32 copy = main;
  copy.ResetAlpha();
  copy.draw_mode = DrawMode::dmBlend;
  BitmapLayer& layer = doc.AddBitmapLayer();
  layer.bitmap = std::move(copy);
  layer.location = {0, 0, static_cast<float>(main.Width()), static_cast<float>(main.Height())};
  main.draw_mode = DrawMode::dmOpaque;
  main.Clear(kTransparentWhite);
  doc.Changed();
  doc.SelectLayer(&layer);
}

}  // namespace lumetta
