/*
 * Makes the document's single text layer from the text tool. AddTextLayer builds the picture from
 * the tool's buffer and removes any earlier text-tagged layer. It then adds, places and selects a
 * new layer, whose rectangle TextLayerLocation works out from the marker's cell and the indent.
 */
#include "core/text/text_layer.h"

#include "core/document/layer_panel.h"
#include "core/image/bitmap_ops.h"
#include "core/image/rounding.h"
#include "core/text/texter_form.h"

namespace lumetta {
namespace {

// 0 % keeps the layer opaque, 80 % leaves 51 of 255.
std::uint8_t OpacityOf(int transparency_percent) {
  return static_cast<std::uint8_t>(255 - Round(transparency_percent / 100.0 * 255));
}

void RemoveTextLayer(Document& doc) {
  for (int i = 0; i < doc.Layers().Count(); ++i) {
    PositionedLayer& layer = *doc.Layers().At(i);
    if (layer.tag != kTextLayerTag) continue;
    // The selection is cleared first so that it cannot refer to the destroyed layer; returning at
    // once stops the loop at the first tagged layer.
    doc.SelectLayer(nullptr);
    doc.DestroyLayer(layer);
    return;
  }
}

}  // namespace

FloatRect TextLayerLocation(PointF centre, int width, int height, TextCell cell, int indent) {
  const int column = static_cast<int>(cell) % 3;
  const int row = static_cast<int>(cell) / 3;
  const double w = width, h = height;
  // With centre.x 300 and width 100, column 1 gives x 250 and column 2 gives 500, so the layer
  // ends at 600.
  const double x = column == 0 ? 0 : column == 1 ? centre.x - w / 2 : 2 * centre.x - w;
  const double y = row == 0 ? indent : row == 1 ? centre.y - h / 2 : 2 * centre.y - h - indent;
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w),
          static_cast<float>(y + h)};
}

// The layer's picture is made whole before the document changes, so that a
// rendering that fails leaves the previous text layer as it was.
void AddTextLayer(Document& doc, TTexter& texter) {
  Bitmap32 picture = texter.Buffer();
  // The copy above holds the caller's last normal rendering, which is a field of text color when
  // the background is transparent; the mask rendering only supplies its alpha.
  if (texter.Alpha.checked) {
    texter.RenderIt(kMaskRendering);
    SetAlphaFromIntensity(picture, texter.Buffer());
  } else {
    texter.RenderIt(kNormalRendering);
    picture = texter.Buffer();
  }
  picture.draw_mode = DrawMode::dmBlend;
  picture.master_alpha = OpacityOf(texter.TexOp.position);

  RemoveTextLayer(doc);
  BitmapLayer& layer = doc.AddBitmapLayer();
  layer.location = TextLayerLocation(doc.View().ViewportCentre(), picture.Width(), picture.Height(),
                                     texter.Marker(), texter.UpDown1.position);
  layer.bitmap = std::move(picture);
  layer.tag = kTextLayerTag;
  doc.SelectLayer(&layer);
  doc.layer_panel.layer_interpolate.checked = true;
  LayerInterpolateClick(doc);
}

}  // namespace lumetta
