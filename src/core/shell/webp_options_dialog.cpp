/*
 * Builds the WebP "Save As" dialog: the constructor registers the lossless box, the quality row
 * and the Save button with their handlers, and Save passes the current settings to the shared
 * save-options form.
 */
#include "core/shell/webp_options_dialog.h"

namespace lumetta {

TWebpOptions::TWebpOptions(Services& services) : SaveOptionsForm("TWebpOptions", services) {
  caption = " WebP Compression";
  Register(
      "Lossless", Lossless, [this] { LosslessClick(); }, "LosslessClick");
  quality.Register(*this, {"QualityLabel", "Quality", "QualityArrows", "QualitySlider",
                           "QualityChange", "QualityArrowsClick", "QualitySliderChange"});
  Register(
      "Save", Save, [this] { SaveClick(); }, "SaveClick");
  DeclareButtons("Save", "");
}

void TWebpOptions::SaveClick() { SaveOptionsForm::Save(Settings()); }

}  // namespace lumetta
