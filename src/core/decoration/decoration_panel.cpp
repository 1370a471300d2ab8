/*
 * Runs the Decoration tab. The constructor captions and registers the controls, and FModeChange
 * shows one settings panel per mode and lists the mode's data folder into its catalog once.
 * Preview checks the mode and loads its files in PrepareMode before RunPreview records an undo and
 * runs the mode on the document. The loaded mask, frame files and tile wait in members between
 * PrepareMode and RunMode; the second function given to RunPreview clears them and tells the host
 * the picture changed. Apply commits the history and Cancel undoes it.
 */
#include "core/decoration/decoration_panel.h"

#include <filesystem>

#include "core/decoration/artistic_frame.h"
#include "core/decoration/borders.h"
#include "core/decoration/masks.h"
#include "core/decoration/relief.h"
#include "core/decoration/shadow_glow.h"
#include "core/document/layer_commands.h"
#include "core/document/zoom.h"
#include "core/effects/effect_backup.h"
#include "core/effects/preview_history.h"
#include "core/error.h"
#include "core/io/folder_listing.h"
#include "core/io/picture_files.h"

namespace lumetta {
namespace {

// Indexed by Mode, so the order must match the enum and the panels PN1 to PN5; FMode.index picks
// both the name and the panel.
const char* const kModeNames[] = {"Button Effects", "Simple Borders", "Original Frames",
                                  "Edge Effects", "Artistic Frames"};

// The data folders of the catalog modes.
const char* CatalogFolder(int mode) {
  // Each folder sits under the host's data folder. It is only asked for modes where Catalog
  // returns a list, and both switches cover the same three modes, so nullptr is never used.
  switch (mode) {
    case DecorationPanel::kOriginalFrames:
      return "Original";
    case DecorationPanel::kEdgeEffects:
      return "Masks";
    case DecorationPanel::kArtisticFrames:
      return "Super";
    default:
      return nullptr;
  }
}

}  // namespace

// ShadOnClick and FModeChange run once here, so the shadow gauges' enabled state and the visible
// panel match the starting checkbox and mode 0.
DecorationPanel::DecorationPanel(Form& form, Document& document, History& history, EffectHost& host,
                                 TBackg& background, Handler gauge_changed)
    : FMode({std::begin(kModeNames), std::end(kModeNames)}, 0),
      form_(form),
      doc_(document),
      history_(history),
      host_(host),
      background_(background) {
  FMode.caption = "Type";
  PDM.caption = "Relief Width";
  Glub.caption = "Relief Depth";
  UpDown1.caption = "Border Width";
  UpDown4.caption = "Border Height";
  UpDown2.caption = "Thickness";
  BrColor.caption = "Countour Color";
  Dal.caption = "Zoom out";
  SDAL.caption = "Size of the shadow";
  RSM.caption = "Shadow blur";
  ArtDal.caption = "Frame Size";
  // New background settings show at once on a previewed simple border.
  background_.on_confirmed = [this] {
    // PN2 is the Simple Borders panel, so a confirmed background re-runs the preview only while
    // that mode shows.
    if (PN2.visible) Button4Click();
  };
  ShadOnClick();
  FModeChange();
  RegisterControls(form, gauge_changed);
}

void DecorationPanel::RegisterControls(Form& form, const Handler& gauge_changed) {
  form.Register(
      "FMode", FMode, [this] { FModeChange(); }, "FModeChange");
  form.Register("PN1", PN1);
  form.Register("PN2", PN2);
  form.Register("PN3", PN3);
  form.Register("PN4", PN4);
  form.Register("PN5", PN5);
  form.Register("PDM", PDM, gauge_changed);
  form.Register("Glub", Glub, gauge_changed);
  form.Register("RCNT", RCNT);
  form.Register("UpDown1", UpDown1, gauge_changed);
  form.Register("UpDown4", UpDown4, gauge_changed);
  form.Register(
      "Button18", Button18, [this] { Button18Click(); }, "Button18Click");
  form.Register("CInner", CInner);
  form.Register("COut", COut);
  form.Register("UpDown2", UpDown2, gauge_changed);
  form.Register("BrColor", BrColor);
  form.Register(
      "SpeedButton12", SpeedButton12, [this] { SpeedButton12Click(); }, "SpeedButton12Click");
  form.Register("OFrame", OFrame);
  form.Register("Dal", Dal, gauge_changed);
  form.Register("DAMAS", DAMAS);
  form.Register(
      "ShadOn", ShadOn, [this] { ShadOnClick(); }, "ShadOnClick");
  form.Register("SDAL", SDAL, gauge_changed);
  form.Register("RSM", RSM, gauge_changed);
  form.Register("ARTOS", ARTOS);
  form.Register("SaveProp", SaveProp);
  form.Register("ArtDal", ArtDal, gauge_changed);
  form.Register(
      "Button20", Button20, [this] { Button4Click(); }, "Button4Click");
  form.Register(
      "Button22", Button22, [this] { Button6Click(); }, "Button6Click");
  form.Register(
      "Button21", Button21, [this] { Button21Click(); }, "Button21Click");
  // A double click on any of the three catalogs previews, the same as the Preview button.
  for (const char* grid : {"OFrame", "DAMAS", "ARTOS"})
    form.OnDoubleClick(grid, [this] { Button4Click(); });
}

// Setting the mode without its change handler would leave another mode's
// panel showing under "Button Effects".
void DecorationPanel::FormActivate() {
  FMode.SetIndex(kButtonEffects);
  FModeChange();
}

ItemList* DecorationPanel::Catalog(int mode) {
  switch (mode) {
    case kOriginalFrames:
      return &OFrame;
    case kEdgeEffects:
      return &DAMAS;
    case kArtisticFrames:
      return &ARTOS;
    default:
      return nullptr;
  }
}

void DecorationPanel::FModeChange() {
  const int mode = FMode.index;
  Panel* panels[] = {&PN1, &PN2, &PN3, &PN4, &PN5};
  // Only the panel at the mode's index shows; an index outside 0 to 4 would hide all five.
  for (int i = 0; i < 5; ++i) panels[i]->visible = i == mode;
  ItemList* catalog = Catalog(mode);
  // Filled once; an empty folder is listed again next time.
  if (!catalog || !catalog->items.empty()) return;
  const std::string folder =
      (std::filesystem::path(host_.DataFolder()) / CatalogFolder(mode)).string();
  // Items hold full paths, which SelectedFile hands to the loaders as they stand.
  for (const std::string& name : ListPictureFiles(folder))
    catalog->items.push_back(folder + "/" + name);
  catalog->hints.clear();
  // -1 means no thumbnail is chosen, and PrepareMode refuses to run until one is.
  catalog->selected = -1;
}

void DecorationPanel::ShadOnClick() { SDAL.enabled = RSM.enabled = ShadOn.checked; }

void DecorationPanel::Button18Click() { form_.services().ShowTabDialog(background_); }

void DecorationPanel::SpeedButton12Click() {
  // The dialog starts from the shared color, and the choice goes to both BrColor and the host;
  // cancelling changes neither.
  const std::optional<WinColor> chosen = form_.services().ChooseColor(host_.AllColor());
  if (!chosen) return;
  BrColor.color = *chosen;
  host_.SetAllColor(*chosen);
}

void DecorationPanel::PrepareMode(int mode) {
  // The checks run in order: a mode in range, a picture, then for a catalog mode a selected index
  // within its items.
  if (mode < 0 || mode > kArtisticFrames) throw Error("Choose a decoration type first.");
  if (doc_.MainPicture().Empty()) throw Error("There is no picture to decorate.");
  if (ItemList* catalog = Catalog(mode)) {
    const int i = catalog->selected;
    if (i < 0 || i >= static_cast<int>(catalog->items.size()))
      throw Error(std::string("Choose a thumbnail of \"") + kModeNames[mode] + "\" first.");
  }
  // Files are read before the document changes, so a missing or damaged
  // one leaves nothing half-built.
  const Bitmap32& main = doc_.MainPicture();
  if (mode == kEdgeEffects) edge_mask_ = LoadFromFile(SelectedFile(mode));
  if (mode == kOriginalFrames) frame_files_ = LoadOriginalFrame(SelectedFile(mode));
  if (mode == kArtisticFrames) {
    frame_tile_ = LoadFromFile(SelectedFile(mode));
    // Called only for its throws: the sizes are discarded, but a non-square tile or a picture too
    // small for ArtDal fails here, before the preview records anything. FramedPicture works the
    // same sizes out again later.
    FramingSizesFor(main.Width(), main.Height(), frame_tile_.Width(), frame_tile_.Height(),
                    ArtDal.position, SaveProp.checked);
  }
}

// Precondition: `mode` is a catalog mode whose selection PrepareMode has already checked; for any
// other mode Catalog gives nullptr.
const std::string& DecorationPanel::SelectedFile(int mode) {
  ItemList& catalog = *Catalog(mode);
  return catalog.items[static_cast<std::size_t>(catalog.selected)];
}

// PrepareMode throws before RunPreview, so a failed check or load leaves the document and history
// as they were.
void DecorationPanel::Button4Click() {
  const int mode = FMode.index;
  PrepareMode(mode);
  RunPreview(
      history_,
      [&] {
        // The snapshot comes before RunMode because the modes may remove, hide or flatten layers
        // as well as change the main picture.
        history_.RecordMainPictureAndLayersUndo();
        RunMode(mode);
        FitToWindow(doc_);
      },
      [this] {
        // Clearing the loaded data makes the next preview read its files afresh.
        edge_mask_ = frame_tile_ = Bitmap32();
        frame_files_ = OriginalFrameFiles();
        host_.PictureChanged();
      });
  EmptyEffectBackup(host_);
}

void DecorationPanel::RunMode(int mode) {
  if (mode == kButtonEffects) {
    // The first layer stays hidden: the relief is drawn on the picture under it.
    if (doc_.Layers().Count() > 0) doc_.Layers().At(0)->visible = false;
    ApplyButtonEffect(doc_.MainPicture(), PDM.position, Glub.position, RCNT.checked);
    // Button Effects returns before FlattenLayers, so its layers stay unmerged.
    return;
  }
  // Only one of these branches runs, since `mode` holds a single value.
  if (mode == kSimpleBorders) AddSimpleBorders();
  if (mode == kOriginalFrames) AddOriginalFrame(doc_, frame_files_, Dal.position);
  if (mode == kEdgeEffects) ApplyEdgeEffect();
  if (mode == kArtisticFrames) {
    // The first layer is left out of the merge that follows.
    if (doc_.Layers().Count() > 0) doc_.Layers().At(0)->visible = false;
    doc_.ReplaceMainPicture(
        FramedPicture(doc_.MainPicture(), frame_tile_, ArtDal.position, SaveProp.checked));
  }
  // Every mode but Button Effects ends by merging the layers into the picture.
  FlattenLayers(doc_);
}

// The border is drawn in full before the document changes.
void DecorationPanel::AddSimpleBorders() {
  // The settings are read from the gauges at run time, so a moved gauge takes effect at the next
  // preview.
  SimpleBorderSettings s;
  s.width_percent = UpDown1.position;
  s.height_percent = UpDown4.position;
  s.inner = CInner.checked;
  s.outer = COut.checked;
  s.thickness = UpDown2.position;
  s.contour = BrColor.color;
  Bitmap32 bordered = SimpleBordered(
      doc_.MainPicture(), s, [this](Bitmap32& canvas) { background_.FillBackground(canvas); });
  // The layers go before the bordered picture replaces the main one, so RunMode's FlattenLayers
  // finds none to merge.
  doc_.RemoveAllLayers();
  doc_.ReplaceMainPicture(std::move(bordered));
}

void DecorationPanel::ApplyEdgeEffect() {
  // The picture becomes the selected bitmap layer; the mask, stretched linearly to its size, sets
  // that layer's alpha, and the shadow is added to the same bitmap.
  ConvertPictureToLayer(doc_);
  BitmapLayer* layer = doc_.SelectedBitmapLayer();
  if (!layer) throw Error("The picture could not be made a layer.");
  SetAlphaFromMask(layer->bitmap, edge_mask_, StretchFilter::sfLinear);
  if (ShadOn.checked) AddDropShadow(layer->bitmap, SDAL.position, RSM.position);
  // Faded onto opaque white, so that the written picture fades to white
  // rather than keeping transparent pixels.
  doc_.MainPicture().Clear(kOpaqueWhite);
}

// Apply keeps the previewed decoration by committing the history.
void DecorationPanel::Button6Click() { history_.Commit(); }

// Cancel takes the preview back through Undo.
void DecorationPanel::Button21Click() { history_.Undo(); }

}  // namespace lumetta
