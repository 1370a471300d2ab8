#include "core/document/view_paint.h"

#include <algorithm>

#include "core/document/rubber_band.h"

namespace lumetta {

void PaintEditorBackground(Bitmap32& buffer, const Rect& clip, const EditorBackground& background) {
  const Rect area = clip.Intersect(buffer.BoundsRect());
  if (area.Empty()) return;
  if (!background.chess) {
    buffer.FillRect(area.left, area.top, area.right, area.bottom, background.color | 0xFF000000u);
    return;
  }
  for (int y = area.top; y < area.bottom; ++y) {
    Color32* row = buffer.Row(y);
    const int row_parity = (y / kChessSquare) & 1;
    for (int x = area.left; x < area.right; ++x)
      row[x] = ((x / kChessSquare) & 1) == row_parity ? kChessGrey : kChessWhite;
  }
}

void PaintDocument(const Document& doc, Bitmap32& dst, const PictureMapping& mapping,
                   const Rect& clip, ScalerScratch& scratch, BandPainting band) {
  const Bitmap32& main = doc.MainPicture();
  const Rect picture_rect = RoundRect(mapping.RectToControl(
      FloatRect{0, 0, static_cast<float>(main.Width()), static_cast<float>(main.Height())}));
  ScaledDraw(main, dst, picture_rect, clip, scratch);
  for (const auto& layer : doc.Layers()) {
    if (!layer->visible) continue;
    const FloatRect on_screen = mapping.RectToControl(layer->location);
    switch (layer->Kind()) {
      case LayerKind::kBitmap: {
        const auto& picture = static_cast<const BitmapLayer&>(*layer);
        const Rect area = picture.cropped ? clip.Intersect(picture_rect) : clip;
        ScaledDraw(picture.bitmap, dst, RoundRect(on_screen), area, scratch);
        break;
      }
      case LayerKind::kTool:
        if (layer->on_paint) layer->on_paint(dst, on_screen, clip);
        break;
      case LayerKind::kRubberband:
        if (band == BandPainting::kDraw) PaintRubberBand(dst, on_screen, clip);
        break;
    }
  }
}

void PaintView(const Document& doc, const EditorBackground& background, Bitmap32& buffer,
               const Rect& clip, ScalerScratch& scratch) {
  const Rect area = clip.Intersect(buffer.BoundsRect());
  if (area.Empty()) return;
  PaintEditorBackground(buffer, area, background);
  PaintDocument(doc, buffer, doc.View().Mapping(), area, scratch);
}

}  // namespace lumetta
