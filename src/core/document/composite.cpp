/*
 * Builds a flattened picture of the whole document. RenderComposite first clears the document's
 * layer selection. CompositeOf either copies an opaque main picture that has no picture layers, or
 * paints the document at one-to-one scale with overlays left out.
 */
#include "core/document/composite.h"

#include "core/document/view_paint.h"

namespace lumetta {
namespace {

bool HasPictureLayers(const Document& doc) {
  for (const auto& layer : doc.Layers())
    if (layer->Kind() == LayerKind::kBitmap) return true;
  return false;
}

}  // namespace

Bitmap32 RenderComposite(Document& doc) {
  // The layer selection is cleared, which changes the document's state.
  doc.SelectLayer(nullptr);
  return CompositeOf(doc);
}

Bitmap32 CompositeOf(const Document& doc) {
  const Bitmap32& main = doc.MainPicture();
  // An opaque picture alone is copied as it is painted, so it is shared.
  if (!HasPictureLayers(doc) && main.draw_mode == DrawMode::dmOpaque) {
    Bitmap32 alone = main;
    alone.master_alpha = 255;
    alone.stretch_filter = StretchFilter::sfNearest;
    alone.outer_color = 0;
    return alone;
  }
  // The canvas has the main picture's size, so layers reaching past it are cut off.
  Bitmap32 composite(main.Width(), main.Height());
  ScalerScratch scratch;
  // A default mapping with the full bounds paints the whole document into the canvas without
  // overlays.
  PaintDocument(doc, composite, PictureMapping{}, composite.BoundsRect(), scratch,
                Overlays::kLeaveOut);
  return composite;
}

}  // namespace lumetta
