/*
 * Dialog that cuts the selected picture layer. FormActivate fills the private cropos_ document
 * with a darkened copy of the layer and adds a selection tool layer that paints its area bright.
 * FormCloseQuery performs the cut, but only on OK. FormClose then empties the view document,
 * whichever way the dialog closed.
 */
#include "core/geometry/crop_layer_form.h"

#include <algorithm>

#include "core/effects/brightness_contrast.h"
#include "core/geometry/crop_previews.h"
#include "core/geometry/crops.h"

namespace lumetta {

TCropLa::TCropLa(Services& services, Document& doc, History& history)
    : Form("TCropLa", services), doc_(doc), history_(history) {
  caption = "Визуальная обрезка слоя";
  Register("Cropos", Cropos);
  Register("Button2", Button2, LUMETTA_HANDLER(TCropLa, Button2Click));
  Register("Button4", Button4, LUMETTA_HANDLER(TCropLa, Button4Click));
  DeclareButtons("Button2", "Button4");
  cropos_.SetClientSize(kViewWidth, kViewHeight);
}

void TCropLa::FormActivate() {
  const BitmapLayer* layer = doc_.SelectedBitmapLayer();
  if (!layer) throw Error("Select a picture layer first.");
  // The copy is drawn opaque at full alpha, so the darkened view does not blend with anything
  // behind it.
  Bitmap32 darker = layer->bitmap;
  darker.draw_mode = DrawMode::dmOpaque;
  darker.master_alpha = 255;
  AdjustBrightness(darker, -130);
  cropos_.ResetDocument();
  cropos_.ReplaceMainPicture(std::move(darker));
  const Bitmap32& shown = cropos_.MainPicture();
  const ViewGeometry& view = cropos_.View();
  // The scale fits the whole picture in the view with a margin. For example, a 1154 x 802 bitmap
  // in the 577 x 401 view gives min(0.5, 0.5) / 1.1, about 0.4545.
  cropos_.SetScale(static_cast<float>(std::min(double(view.ClientWidth()) / shown.Width(),
                                               double(view.ClientHeight()) / shown.Height()) /
                                      1.1));
  PositionedLayer& selection = cropos_.CreateToolLayer();
  selection.tag = kSelectionTag;
  selection.on_paint = PaintBrightPreview;
  cropos_.SelectLayer(&selection);
}

// Returns the first layer tagged kSelectionTag.
PositionedLayer* TCropLa::Selection() const {
  const LayerCollection& layers = cropos_.Layers();
  for (int i = 0; i < layers.Count(); ++i)
    if (layers.At(i)->tag == kSelectionTag) return layers.At(i);
  return nullptr;
}

bool TCropLa::FormCloseQuery(ModalResult result) {
  const PositionedLayer* selection = Selection();
  if (result != ModalResult::kOk || !selection) return true;
  // The history is committed only when the cut returns without throwing.
  CropSelectedLayer(doc_, history_, selection->location);
  history_.Commit();
  return true;
}

void TCropLa::FormClose(ModalResult) {
  // Drops the darkened copy so the view document does not keep it.
  cropos_.ResetDocument();
  cropos_.ReplaceMainPicture(Bitmap32());
}

}  // namespace lumetta
