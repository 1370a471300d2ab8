#include "core/document/composite.h"

#include "core/document/view_paint.h"

namespace lumetta {

Bitmap32 RenderComposite(Document& doc) {
  doc.SelectLayer(nullptr);
  return CompositeOf(doc);
}

Bitmap32 CompositeOf(const Document& doc) {
  const Bitmap32& main = doc.MainPicture();
  Bitmap32 composite(main.Width(), main.Height());
  ScalerScratch scratch;
  PaintDocument(doc, composite, PictureMapping{}, composite.BoundsRect(), scratch,
                BandPainting::kLeaveOut);
  return composite;
}

}  // namespace lumetta
