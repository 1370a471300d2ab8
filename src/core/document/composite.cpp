#include "core/document/composite.h"

#include "core/document/view_paint.h"

namespace lumetta {

Bitmap32 RenderComposite(Document& doc) {
  doc.SelectLayer(nullptr);
  return CompositeOf(doc);
}

Bitmap32 CompositeOf(const Document& doc) {
  const Bitmap32& main = doc.MainPicture();
  // An opaque picture alone is copied as it is painted, so it is shared.
  if (doc.Layers().Count() == 0 && main.draw_mode == DrawMode::dmOpaque) {
    Bitmap32 alone = main;
    alone.master_alpha = 255;
    alone.stretch_filter = StretchFilter::sfNearest;
    alone.outer_color = 0;
    return alone;
  }
  Bitmap32 composite(main.Width(), main.Height());
  ScalerScratch scratch;
  PaintDocument(doc, composite, PictureMapping{}, composite.BoundsRect(), scratch,
                BandPainting::kLeaveOut);
  return composite;
}

}  // namespace lumetta
