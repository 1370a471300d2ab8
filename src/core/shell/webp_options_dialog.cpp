#include "core/shell/webp_options_dialog.h"

#include <cmath>

namespace lumetta {

TWebpOptions::TWebpOptions(Services& services) : SaveOptionsForm("TWebpOptions", services) {
  caption = " WebP Compression";
  Register(
      "Lossless", Lossless, [this] { LosslessClick(); }, "LosslessClick");
  Register("QualityLabel", QualityLabel);
  Register(
      "Quality", Quality, [this] { QualityChange(); }, "QualityChange");
  Register(
      "QualityArrows", QualityArrows, [this] { QualityArrowsClick(); }, "QualityArrowsClick");
  Register(
      "QualitySlider", QualitySlider, [this] { QualitySliderChange(); }, "QualitySliderChange");
  Register(
      "Save", Save, [this] { SaveClick(); }, "SaveClick");
  DeclareButtons("Save", "");
}

void TWebpOptions::LosslessClick() {
  for (Control* control :
       {static_cast<Control*>(&QualityLabel), static_cast<Control*>(&Quality),
        static_cast<Control*>(&QualityArrows), static_cast<Control*>(&QualitySlider)})
    control->enabled = !Lossless.checked;
}

void TWebpOptions::ShowQuality(int quality) {
  Quality.value = quality;
  QualityArrows.SetPosition(quality);
  QualitySlider.SetPosition(quality);
}

// The box holds whole numbers only; a typed fraction is rounded.
void TWebpOptions::QualityChange() { ShowQuality(static_cast<int>(std::lround(Quality.value))); }

void TWebpOptions::QualityArrowsClick() { ShowQuality(QualityArrows.position); }

void TWebpOptions::QualitySliderChange() { ShowQuality(QualitySlider.position); }

void TWebpOptions::SaveClick() { SaveOptionsForm::Save(Settings()); }

}  // namespace lumetta
