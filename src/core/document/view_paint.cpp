/*
 * Paints the image view into its buffer. ViewPainter::Paint cuts the clip into horizontal bands,
 * each with its own scaler scratch, and runs them possibly in parallel. Each band gets the editor
 * background where no opaque main picture covers it, then the main picture, then the visible
 * layers in collection order, so later layers lie above earlier ones. While a before-comparison is
 * shown, its snapshot replaces the main picture, one changed layer, or all picture layers.
 */
#include "core/document/view_paint.h"

#include <algorithm>

#include "core/document/rubber_band.h"
#include "core/effects/filters/parallel_rows.h"

namespace lumetta {

void PaintEditorBackground(Bitmap32& buffer, const Rect& clip, const EditorBackground& background) {
  // Clipping to the buffer keeps the coordinates non-negative, which the square parity below
  // depends on.
  const Rect area = clip.Intersect(buffer.BoundsRect());
  if (area.Empty()) return;
  if (!background.chess) {
    // The stored color is forced opaque.
    buffer.FillRect(area.left, area.top, area.right, area.bottom, background.color | 0xFF000000u);
    return;
  }
  for (int y = area.top; y < area.bottom; ++y) {
    Color32* row = buffer.Row(y);
    // A square is grey where its column parity equals its row parity; each fill covers one
    // square's stretch of the row.
    const int row_parity = (y / kChessSquare) & 1;
    for (int x = area.left; x < area.right;) {
      const int end = std::min(area.right, (x / kChessSquare + 1) * kChessSquare);
      std::fill(row + x, row + end,
                ((x / kChessSquare) & 1) == row_parity ? kChessGrey : kChessWhite);
      x = end;
    }
  }
}

namespace {

void PaintPictureLayer(const Bitmap32& bitmap, const FloatRect& on_screen, bool cropped,
                       Bitmap32& dst, const Rect& picture_rect, const Rect& clip,
                       ScalerScratch& scratch) {
  // A cropped layer shows only over the main picture's rectangle.
  const Rect area = cropped ? clip.Intersect(picture_rect) : clip;
  ScaledDraw(bitmap, dst, RoundRect(on_screen), area, scratch);
}

const Bitmap32& ShownMain(const Document& doc, const BeforeView* before) {
  return before && before->main ? *before->main : doc.MainPicture();
}

}  // namespace

void PaintDocument(const Document& doc, Bitmap32& dst, const PictureMapping& mapping,
                   const Rect& clip, ScalerScratch& scratch, Overlays overlays,
                   const BeforeView* before) {
  const Bitmap32& main = ShownMain(doc, before);
  // Rounded with RoundRect, the same way as every layer's rectangle.
  const Rect picture_rect = RoundRect(mapping.RectToControl(
      FloatRect{0, 0, static_cast<float>(main.Width()), static_cast<float>(main.Height())}));
  ScaledDraw(main, dst, picture_rect, clip, scratch);
  // Putting back a snapshot of all picture layers leaves nothing selected.
  const bool saved_layers = before && before->replaces_layers;
  for (const auto& layer : doc.Layers()) {
    if (!layer->visible) continue;
    const FloatRect on_screen = mapping.RectToControl(layer->location);
    switch (layer->Kind()) {
      case LayerKind::kBitmap: {
        if (saved_layers) break;
        const auto& picture = static_cast<const BitmapLayer&>(*layer);
        // Only the layer whose serial matches the snapshot's serial is drawn from the snapshot.
        const bool changed = before && before->layer && before->layer_serial == picture.Serial();
        PaintPictureLayer(changed ? *before->layer : picture.bitmap, on_screen, picture.cropped,
                          dst, picture_rect, clip, scratch);
        break;
      }
      case LayerKind::kTool:
        // Tool overlays and the band appear only with Overlays::kDraw.
        if (overlays == Overlays::kDraw && layer->on_paint) layer->on_paint(dst, on_screen, clip);
        break;
      case LayerKind::kRubberband:
        if (overlays == Overlays::kDraw && !saved_layers) PaintRubberBand(dst, on_screen, clip);
        break;
    }
  }
  // Snapshot layers are drawn after every live layer, so they also cover the tool overlays.
  if (!saved_layers) return;
  for (const BeforeLayer& layer : before->layers)
    if (layer.visible)
      PaintPictureLayer(*layer.bitmap, mapping.RectToControl(layer.location), layer.cropped, dst,
                        picture_rect, clip, scratch);
}

namespace {

// An opaque main picture covers its rectangle whole, so the background is
// painted only around it.
void PaintBand(const Document& doc, const EditorBackground& background, Bitmap32& buffer,
               const Rect& area, ScalerScratch& scratch, const BeforeView* before) {
  const Bitmap32& main = ShownMain(doc, before);
  const PictureMapping mapping = doc.View().Mapping();
  // Only a non-empty main picture drawn as dmOpaque hides what lies under it.
  const Rect covered =
      main.Empty() || main.draw_mode != DrawMode::dmOpaque
          ? Rect{}
          : RoundRect(mapping.RectToControl(FloatRect{0, 0, static_cast<float>(main.Width()),
                                                      static_cast<float>(main.Height())}))
                .Intersect(area);
  if (covered.Empty()) {
    PaintEditorBackground(buffer, area, background);
  } else {
    // Four strips around covered: full width above and below it, then left and right of it between
    // its top and bottom, so no pixel is painted twice.
    PaintEditorBackground(buffer, {area.left, area.top, area.right, covered.top}, background);
    PaintEditorBackground(buffer, {area.left, covered.bottom, area.right, area.bottom}, background);
    PaintEditorBackground(buffer, {area.left, covered.top, covered.left, covered.bottom},
                          background);
    PaintEditorBackground(buffer, {covered.right, covered.top, area.right, covered.bottom},
                          background);
  }
  PaintDocument(doc, buffer, mapping, area, scratch, Overlays::kDraw, before);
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
  // A visible tool layer with a paint handler forces a single part, so each handler is called once
  // for the whole clip rather than once per band.
  const int parts =
      HasPaintHandlers(doc)
          ? 1
          : ParallelParts(area.Height(), std::int64_t{area.Width()} * sizeof(Color32));
  // The scratch list grows to the part count and is kept for later paints.
  if (static_cast<int>(scratch_.size()) < parts) scratch_.resize(static_cast<std::size_t>(parts));
  // The snapshot is fetched once and shared by all bands.
  const std::optional<BeforeView> before = doc.before_comparison.Shown();
  const BeforeView* shown_before = before ? &*before : nullptr;
  RunParts(parts, [&](int i) {
    // Band i runs from PartBegin(i) to PartBegin(i + 1) rows below the clip's top, so together the
    // bands tile the area exactly.
    const Rect band{area.left, area.top + static_cast<int>(PartBegin(area.Height(), parts, i)),
                    area.right,
                    area.top + static_cast<int>(PartBegin(area.Height(), parts, i + 1))};
    PaintBand(doc, background, buffer, band, scratch_[static_cast<std::size_t>(i)], shown_before);
  });
}
}  // namespace lumetta
