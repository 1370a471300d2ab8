#include "core/geometry/layer_turns.h"

#include "core/error.h"
#include "core/image/quarter_turns.h"

namespace lumetta {
namespace {

BitmapLayer& PictureLayer(Document& doc) {
  BitmapLayer* layer = doc.SelectedBitmapLayer();
  if (!layer) throw Error("Select a picture layer first.");
  return *layer;
}

}  // namespace

void TurnSelectedLayer(Document& doc, History& history, bool clockwise) {
  BitmapLayer& layer = PictureLayer(doc);
  Bitmap32 turned = clockwise ? TurnClockwise(layer.bitmap) : TurnCounterClockwise(layer.bitmap);
  history.RecordGeometryUndo();
  const FloatRect old = layer.location;
  // Deselected while it changes, so that the frame is rebuilt around the
  // new shape rather than dragged from the old one.
  doc.SelectLayer(nullptr);
  layer.bitmap = std::move(turned);
  doc.SetLayerLocation(layer, {old.left, old.top, old.left + (old.bottom - old.top),
                               old.top + (old.right - old.left)});
  doc.SelectLayer(&layer);
  doc.modified = true;
  doc.Changed();
}

void FlipSelectedLayer(Document& doc, History& history, bool rows) {
  BitmapLayer& layer = PictureLayer(doc);
  Bitmap32 flipped = rows ? FlipRows(layer.bitmap) : FlipColumns(layer.bitmap);
  history.RecordEffectUndo();
  layer.bitmap = std::move(flipped);
  doc.modified = true;
  doc.Changed(layer.location);
}

}  // namespace lumetta
