#pragma once

#include <string>

#include "core/effects/effect_host.h"
#include "core/effects/preview_history.h"
#include "core/forms/controls.h"
#include "core/forms/form.h"

namespace lumetta {

// The "Effects" tab of the main window: a category, its catalog of sample
// thumbnails, an accent area, and preview, apply and cancel. A panel object
// owned by the main window; it registers its controls on that form.
class EffectsPanel {
 public:
  // `gauge_changed` is the change handler of the tab's gauges (the main
  // window gives them its layer-opacity handler); the effects read the
  // gauges only when they run.
  EffectsPanel(Form& form, EffectHost& host, PreviewHistory& history, Handler gauge_changed = {});
  EffectsPanel(const EffectsPanel&) = delete;
  EffectsPanel& operator=(const EffectsPanel&) = delete;

  // The main window's activation: color category, whole picture.
  void FormActivate();

  // Loads the category EFBox names: its thumbnails' file paths, in order.
  void DAVISClick();
  // Previews the selected thumbnail: takes back the previous preview, runs the
  // effect, limits it to the accent area.
  void PrevClick();
  // Apply: the previewed effect stays.
  void Button15Click();
  // Cancel: Undo.
  void Button16Click();
  void AccentChange();
  void PrecigClick();
  // Picks the manual tint color with the shared color dialog.
  void SpeedButton7Click();

  // The folder of the loaded category.
  const std::string& CatalogFolder() const { return catalog_folder_; }

  // The effect category.
  DropDown EFBox;
  // The area the effect is limited to.
  DropDown Accent;
  // White border lines at the accent rectangle.
  CheckBox AcCont{"Border", true};
  // Accent rectangle margin, percent of the width.
  Gauge Thicka{1, 35, 7};
  // The category's thumbnails as file paths; the view loads the pictures.
  ItemList Prev;
  // Previews the selected thumbnail.
  Button PVIEW{"Preview"};
  // Keeps the previewed effect.
  Button APP{"Apply"};
  // Takes the previewed effect back.
  Button Button16{"Cancel"};
  // Manual tint settings, for the color category.
  Panel Colororing;
  // Manual tint on/off.
  CheckBox Precig{"Use manual settings", false};
  // Manual tint color; shows the last tint used.
  ColorPanel ColCol{0xFFFFFF};
  // Picks ColCol with the shared color dialog.
  Button CEB;
  // Manual tint's brightening amount.
  Gauge BridBar{1, 250, 70};
  // Illumination settings, for that category.
  Panel Light;
  // Illumination brightening amount.
  Gauge LBrid{1, 250, 70};

 private:
  void RegisterControls(Form& form, Handler gauge_changed);
  void BlendAccentOf(int category, int thumbnail);

  Form& form_;
  EffectHost& host_;
  PreviewHistory& history_;
  std::string catalog_folder_;
};

}  // namespace lumetta
