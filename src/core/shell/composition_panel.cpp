/*
 * Runs a perspective composition as a preview that can be undone. Button13Click first gathers
 * every input in Prepare (the template index, any mask files and the album's ready background), so
 * a missing file throws before anything changes. Inside RunPreview it then records undo, and
 * Compose makes the picture a layer, adds glow and round-corner alpha, warps it by the chosen
 * template, paints the main picture as background, adds a shadow when chosen and flattens. The
 * check boxes' handlers keep Glowing apart from Round Corners and Shadow by switching their
 * enabled flags, which Prepare and Compose also test.
 */
#include "core/shell/composition_panel.h"

#include <cmath>
#include <optional>

#include "core/composition/quad_warp.h"
#include "core/decoration/masks.h"
#include "core/decoration/shadow_glow.h"
#include "core/document/layer_commands.h"
#include "core/document/layer_panel.h"
#include "core/document/zoom.h"
#include "core/effects/preview_history.h"
#include "core/io/picture_files.h"

namespace lumetta {

// Every file the composition reads, read before the document changes, so
// that a missing one leaves nothing half-built.
struct CompositionPanel::Inputs {
  int index = 0;
  Bitmap32 round_mask;
  Bitmap32 glow_mask;
  std::optional<Bitmap32> ready_background;
};

CompositionPanel::CompositionPanel(Form& form, Parts parts) : parts_(parts) {
  form.Register("CPVIS", CPVIS);
  // A double click on a thumbnail previews at once, as the Preview button does.
  form.OnDoubleClick("CPVIS", [this] { Button13Click(); });
  form.Register(
      "PRound", PRound, [this] { PRoundClick(); }, "PRoundClick");
  // ShadP shares PRoundClick: Glowing stays enabled only while neither Round Corners nor Shadow is
  // checked.
  form.Register(
      "ShadP", ShadP, [this] { PRoundClick(); }, "ShadPClick");
  form.Register(
      "SvechP", SvechP, [this] { SvechPClick(); }, "SvechPClick");
  form.Register(
      "Button19", Button19, [this] { Button13Click(); }, "Button13Click");
  form.Register(
      "Button23", Button23, [this] { Button6Click(); }, "");
  form.Register(
      "Button24", Button24, [this] { Button21Click(); }, "");
}

void CompositionPanel::FillTemplates(const std::string& folder,
                                     const std::vector<std::string>& names) {
  CPVIS.items.clear();
  for (const std::string& name : names) CPVIS.items.push_back(folder + "/" + name);
  CPVIS.hints.clear();
  // An empty list leaves nothing selected (-1), which Prepare rejects.
  CPVIS.selected = CPVIS.items.empty() ? -1 : 0;
}

void CompositionPanel::PRoundClick() { SvechP.enabled = !PRound.checked && !ShadP.checked; }

void CompositionPanel::SvechPClick() { PRound.enabled = ShadP.enabled = !SvechP.checked; }

CompositionPanel::Inputs CompositionPanel::Prepare() const {
  if (parts_.document.MainPicture().Empty()) throw Error("There is no picture to compose.");
  Inputs inputs;
  inputs.index = CPVIS.selected;
  // The index is checked against kTemplateCount, not against the number of thumbnails, so a
  // selection past the last template is an error even when the list is longer.
  if (inputs.index < 0 || inputs.index >= kTemplateCount)
    throw Error("Choose a composition template first.");
  const std::string masks = parts_.host.DataFolder() + "/Masks/";
  if (PRound.checked && PRound.enabled) inputs.round_mask = LoadFromFile(masks + "M01.png");
  if (SvechP.checked && SvechP.enabled) {
    inputs.glow_mask = LoadFromFile(masks + "M11.jpg");
    inputs.glow_mask.ResetAlpha();
  }
  // Only the chosen background is fetched here; it is painted later, in PaintBackground.
  if (parts_.background.GCard.checked) inputs.ready_background = parts_.album.SelectedBackground();
  return inputs;
}

void CompositionPanel::Button13Click() {
  const Inputs inputs = Prepare();
  History& history = parts_.history;
  RunPreview(
      history,
      [&] {
        history.RecordMainPictureAndLayersUndo();
        Compose(inputs);
        FitToWindow(parts_.document);
      },
      [this] { parts_.host.PictureChanged(); });
}

// The photo becomes a layer over the main picture, is set in perspective
// there in the rectangle it covered, the background is painted under it and
// everything is merged.
void CompositionPanel::Compose(const Inputs& inputs) {
  Document& doc = parts_.document;
  ConvertPictureToLayer(doc);
  BitmapLayer* layer = doc.SelectedBitmapLayer();
  if (!layer) throw Error("The picture could not be made a layer.");
  if (!inputs.glow_mask.Empty())
    AddGlow(layer->bitmap, kOpaqueWhite, parts_.glow.SVS.position, inputs.glow_mask);
  // The copy takes the round-corner alpha while layer->bitmap keeps its glow, and the warped
  // result takes on the layer's master alpha.
  Bitmap32 source = layer->bitmap;
  if (!inputs.round_mask.Empty())
    SetAlphaFromMask(source, inputs.round_mask, StretchFilter::sfNearest);
  Bitmap32 composed = PerspectiveComposed(source, inputs.index);
  composed.draw_mode = DrawMode::dmBlend;
  composed.stretch_filter = StretchFilter::sfLinear;
  composed.master_alpha = layer->bitmap.master_alpha;
  layer->bitmap = std::move(composed);

  // The background is painted on the main picture, which now lies under the layer, before the
  // shadow and the flattening.
  PaintBackground(inputs);
  doc.layer_panel.layer_interpolate.checked = true;
  LayerInterpolateClick(doc);
  if (ShadP.checked && ShadP.enabled)
    AddDropShadow(layer->bitmap, parts_.decoration.SDAL.position, parts_.decoration.RSM.position);
  FlattenLayers(doc);
}

void CompositionPanel::PaintBackground(const Inputs& inputs) {
  Bitmap32& main = parts_.document.MainPicture();
  if (parts_.background.SK.checked) main.Clear(FromWinColor(parts_.background.SColor.color));
  if (parts_.background.GK.checked) parts_.background.PaintGradientBackground(main);
  if (inputs.ready_background) parts_.album.PaintBackground(*inputs.ready_background);
  parts_.document.Changed();
}

}  // namespace lumetta
