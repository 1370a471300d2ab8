#pragma once

#include "core/io/picture_files.h"
#include "core/shell/save_options_form.h"

namespace lumetta {

// The WebP options of "Save As": lossy at a quality (1 to 100, as the JPEG
// dialog has it) or lossless, kept for the whole run, and a "Save" that
// writes the picture with them.
class TWebpOptions : public SaveOptionsForm<WebpSettings> {
 public:
  explicit TWebpOptions(Services& services);

  WebpSettings Settings() const { return {Lossless.checked, QualitySlider.position}; }

  // A lossless picture has no quality to choose, so its controls rest.
  void LosslessClick();
  // The number box, its spin buttons and the slider always show one value.
  void QualityChange();
  void QualityArrowsClick();
  void QualitySliderChange();
  void SaveClick();

  CheckBox Lossless{"Lossless: every pixel kept exactly"};  // lossless instead of lossy
  Label QualityLabel{"Image Quality"};                      // the quality's heading
  NumberBox Quality{1, 100, 75};                            // the lossy quality, typed
  Gauge QualityArrows{1, 100, 75};                          // the quality box's spin buttons
  Gauge QualitySlider{1, 100, 75};                          // the quality slider
  Button Save{"Save"};                                      // writes the file and closes

 private:
  void ShowQuality(int quality);
};

}  // namespace lumetta
