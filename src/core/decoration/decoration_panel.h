#pragma once

#include <string>

#include "core/composition/backg_form.h"
#include "core/decoration/original_frame.h"
#include "core/document/document.h"
#include "core/effects/effect_host.h"
#include "core/forms/controls.h"
#include "core/forms/form.h"
#include "core/history/history.h"

namespace lumetta {

// The "Decoration" tab of the main window: a mode, one panel of settings per
// mode, and preview, apply and cancel. A panel object owned by the main
// window; it registers its controls on that form.
class DecorationPanel {
 public:
  enum Mode { kButtonEffects, kSimpleBorders, kOriginalFrames, kEdgeEffects, kArtisticFrames };

  // `gauge_changed` is the change handler of the tab's gauges; `background`
  // is the "Background Settings" dialog the simple borders are filled by.
  DecorationPanel(Form& form, Document& document, History& history, EffectHost& host,
                  TBackg& background, Handler gauge_changed = {});
  DecorationPanel(const DecorationPanel&) = delete;
  DecorationPanel& operator=(const DecorationPanel&) = delete;

  // The main window's activation: back to "Button Effects" and its panel.
  void FormActivate();

  // Shows the chosen mode's panel and fills its catalog the first time.
  void FModeChange();
  // Preview: takes back the last preview, runs the mode, fits the view.
  void Button4Click();
  // Apply: the previewed decoration stays.
  void Button6Click();
  // Cancel: Undo.
  void Button21Click();
  void ShadOnClick();
  // "Background Settings", modal.
  void Button18Click();
  // Picks the contour color with the shared color dialog.
  void SpeedButton12Click();

  // The catalog of a mode (2, 3, 4), or nullptr.
  ItemList* Catalog(int mode);

  DropDown FMode;                                  // the decoration mode
  Panel PN1, PN2, PN3, PN4, PN5;                   // the modes' settings; one shows
  Gauge PDM{1, 9, 2};                              // relief width, percent of the picture width
  Gauge Glub{1, 100, 50};                          // relief depth
  CheckBox RCNT{"Relief countour inside", false};  // sunken inner half of the band
  Gauge UpDown1{1, 50, 10};                // border width, percent; the relief contour reads it too
  Gauge UpDown4{1, 50, 10};                // border height, percent
  Button Button18{"Background Settings"};  // the border's background
  CheckBox CInner{"Inner Countour", false};      // contour line inside the border
  CheckBox COut{"Outer Countour", false};        // contour line outside the border
  Gauge UpDown2{1, 95, 10};                      // contour thickness
  ColorPanel BrColor{0xE35400};                  // contour color
  Button SpeedButton12;                          // picks BrColor
  ItemList OFrame;                               // original frames
  Gauge Dal{0, 30, 2};                           // frame zoom out
  ItemList DAMAS;                                // edge masks
  CheckBox ShadOn{"Shadow", false};              // edge effect with a shadow
  Gauge SDAL{1, 25, 8};                          // shadow size
  Gauge RSM{0, 100, 15};                         // shadow blur
  ItemList ARTOS;                                // artistic frame tiles
  CheckBox SaveProp{"Keep Proportions", false};  // artistic frame keeps proportions
  Gauge ArtDal{1, 35, 10};                       // artistic frame size
  Button Button20{"Preview"};
  Button Button22{"Apply"};
  Button Button21{"Cancel"};

 private:
  void RegisterControls(Form& form, const Handler& gauge_changed);
  // Checks what the mode needs and loads its data before anything changes.
  void PrepareMode(int mode);
  void RunMode(int mode);
  void ApplyEdgeEffect();
  void AddSimpleBorders();
  // The file of the selected thumbnail of `mode`'s catalog.
  const std::string& SelectedFile(int mode);

  Form& form_;
  Document& doc_;
  History& history_;
  EffectHost& host_;
  TBackg& background_;
  // The data the previewed mode needs, read before anything changes.
  Bitmap32 edge_mask_;
  OriginalFrameFiles frame_files_;
  Bitmap32 frame_tile_;
};

}  // namespace lumetta
