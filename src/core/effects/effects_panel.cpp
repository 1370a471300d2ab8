#include "core/effects/effects_panel.h"

#include <filesystem>

#include "core/effects/accent.h"
#include "core/effects/catalog.h"
#include "core/error.h"
#include "core/io/folder_listing.h"

namespace lumetta {
namespace {

std::vector<std::string> CategoryNames() {
  std::vector<std::string> names;
  for (const EffectCategory& c : kEffectCategories) names.emplace_back(c.name);
  return names;
}

}  // namespace

EffectsPanel::EffectsPanel(Form& form, EffectHost& host, PreviewHistory& history,
                           Handler gauge_changed)
    : EFBox(CategoryNames(), 0),
      Accent({"All Image", "Only Edges", "Only Center", "Oval Edges", "Oval Center", "Top Part",
              "Bottom Part"},
             0),
      form_(form),
      host_(host),
      history_(history) {
  EFBox.caption = "Name";
  Accent.caption = "Accent";
  Thicka.caption = "Thickness";
  ColCol.caption = "Color";
  BridBar.caption = "Brightness";
  LBrid.caption = "Brightness";
  APP.enabled = false;
  Light.visible = false;
  AccentChange();
  PrecigClick();
  RegisterControls(form, std::move(gauge_changed));
}

void EffectsPanel::RegisterControls(Form& form, Handler gauge_changed) {
  form.Register(
      "EFBox", EFBox, [this] { DAVISClick(); }, "DAVISClick");
  form.Register(
      "Accent", Accent, [this] { AccentChange(); }, "AccentChange");
  form.Register("AcCont", AcCont);
  form.Register("Thicka", Thicka, gauge_changed);
  form.Register("Prev", Prev);
  form.OnDoubleClick("Prev", [this] { PrevClick(); });
  form.Register(
      "PVIEW", PVIEW, [this] { PrevClick(); }, "PrevClick");
  form.Register(
      "APP", APP, [this] { Button15Click(); }, "Button15Click");
  form.Register(
      "Button16", Button16, [this] { Button16Click(); }, "Button16Click");
  form.Register("Colororing", Colororing);
  form.Register(
      "Precig", Precig, [this] { PrecigClick(); }, "PrecigClick");
  form.Register("ColCol", ColCol);
  form.Register(
      "CEB", CEB, [this] { SpeedButton7Click(); }, "SpeedButton7Click");
  form.Register("BridBar", BridBar, gauge_changed);
  form.Register("Light", Light);
  form.Register("LBrid", LBrid, gauge_changed);
}

void EffectsPanel::FormActivate() {
  EFBox.SetIndex(kColorCategory);
  Accent.SetIndex(0);
  // The border and thickness controls follow the accent, also when it is
  // reset here rather than chosen by the user.
  AccentChange();
  DAVISClick();
}

void EffectsPanel::DAVISClick() {
  const int k = EFBox.index;
  Light.visible = k == kIlluminationCategory;
  Colororing.visible = k == kColorCategory;
  if (k == kColorCategory) BridBar.SetPosition(70);
  Prev.items.clear();
  Prev.hints.clear();
  Prev.selected = -1;
  if (k < 0) return;
  const EffectCategory& category = kEffectCategories[static_cast<std::size_t>(k)];
  catalog_folder_ = (std::filesystem::path(host_.DataFolder()) / category.folder).string();
  // Only the names are listed here; the view loads the pictures a few at a
  // time, so a category shows at once and fills in while the user looks.
  for (const std::string& name : ListPictureFiles(catalog_folder_)) {
    Prev.hints.emplace_back(EffectName(k, static_cast<int>(Prev.items.size())));
    Prev.items.push_back(catalog_folder_ + "/" + name);
  }
  APP.enabled = true;
}

void EffectsPanel::PrevClick() {
  const int c = EFBox.index, i = Prev.selected;
  if (!IsCatalogThumbnail(c, i)) return;
  const ColorChoice color =
      Precig.checked ? ColorChoice{ColCol.color, BridBar.position} : PresetColor(i);
  RunPreview(
      history_,
      [&] {
        RunCatalogEffect(host_, c, i, color, LBrid.position);
        BlendAccentOf(c, i);
        if (c == kColorCategory) ColCol.color = color.color;
      },
      [this] { host_.PictureChanged(); });
}

// The accent limits an effect on the main picture. An effect that changed a
// selected layer left the main picture as it was, and the accent's border
// lines there would be a change of the main picture that no Undo records.
void EffectsPanel::BlendAccentOf(int category, int thumbnail) {
  if (Accent.index <= 0) return;
  if (host_.SelectedLayerBitmap() && WorksOnEffectTarget(category, thumbnail)) return;
  const Bitmap32* before = history_.MainPictureSnapshot();
  if (!before)
    throw Error("The accent cannot be applied: the picture before the effect is missing.");
  BlendAccent(host_, *before,
              {static_cast<AccentArea>(Accent.index), Thicka.position, AcCont.checked});
}

void EffectsPanel::Button15Click() { history_.CommitUndo(); }

void EffectsPanel::Button16Click() { history_.Undo(); }

void EffectsPanel::AccentChange() {
  const bool rectangle = Accent.index == 1 || Accent.index == 2;
  AcCont.enabled = rectangle;
  Thicka.enabled = rectangle;
}

void EffectsPanel::PrecigClick() {
  CEB.enabled = Precig.checked;
  BridBar.enabled = Precig.checked;
}

void EffectsPanel::SpeedButton7Click() {
  const std::optional<WinColor> chosen = form_.services().ChooseColor(host_.AllColor());
  if (!chosen) return;
  host_.SetAllColor(*chosen);
  ColCol.color = *chosen;
}

}  // namespace lumetta
