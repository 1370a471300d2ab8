#include "core/document/view_paint.h"

#include <algorithm>

#include "core/document/rubber_band.h"
#include "core/effects/filters/parallel_rows.h"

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
    for (int x = area.left; x < area.right;) {
      const int end = std::min(area.right, (x / kChessSquare + 1) * kChessSquare);
      std::fill(row + x, row + end,
                ((x / kChessSquare) & 1) == row_parity ? kChessGrey : kChessWhite);
      x = end;
    }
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

namespace {

// An opaque main picture covers its rectangle whole, so the background is
// painted only around it.
void PaintBand(const Document& doc, const EditorBackground& background, Bitmap32& buffer,
               const Rect& area, ScalerScratch& scratch) {
  const Bitmap32& main = doc.MainPicture();
  const Rect covered = main.Empty() || main.draw_mode != DrawMode::dmOpaque
                           ? Rect{}
                           : doc.View().PictureRect().Intersect(area);
  if (covered.Empty()) {
    PaintEditorBackground(buffer, area, background);
  } else {
    PaintEditorBackground(buffer, {area.left, area.top, area.right, covered.top}, background);
    PaintEditorBackground(buffer, {area.left, covered.bottom, area.right, area.bottom}, background);
    PaintEditorBackground(buffer, {area.left, covered.top, covered.left, covered.bottom},
                          background);
    PaintEditorBackground(buffer, {covered.right, covered.top, area.right, covered.bottom},
                          background);
  }
  PaintDocument(doc, buffer, doc.View().Mapping(), area, scratch);
}

bool HasPaintHandlers(const Document& doc) {
  for (const auto& layer : doc.Layers())
    if (layer->visible && layer->Kind() == LayerKind::kTool && layer->on_paint) return true;
  return false;
}

}  // namespace

void ViewPainter::Paint(const Document& doc, const EditorBackground& background, Bitmap32& buffer,
                        const Rect& clip) {
  const Rect area = clip.Intersect(buffer.BoundsRect());
  if (area.Empty()) return;
  const int parts =
      HasPaintHandlers(doc)
          ? 1
          : ParallelParts(area.Height(), std::int64_t{area.Width()} * sizeof(Color32));
  if (static_cast<int>(scratch_.size()) < parts) scratch_.resize(static_cast<std::size_t>(parts));
  RunParts(parts, [&](int i) {
    const Rect band{area.left, area.top + static_cast<int>(PartBegin(area.Height(), parts, i)),
                    area.right,
                    area.top + static_cast<int>(PartBegin(area.Height(), parts, i + 1))};
    PaintBand(doc, background, buffer, band, scratch_[static_cast<std::size_t>(i)]);
  });
}
}  // namespace lumetta
