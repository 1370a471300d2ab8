#pragma once

#include "core/shell/save_options_form.h"

namespace lumetta {

// The JPEG options of "Save As": the quality (1 to 100), kept for the whole
// run, and a "Save" that writes the picture with it.
class TCompress : public SaveOptionsForm<int> {
 public:
  explicit TCompress(Services& services);

  int Quality() const { return TrackBar1.position; }

  // The number box, its spin buttons and the slider always show one value.
  void ImageWidthChange();
  void UpDown1Click();
  void TrackBar1Change();
  void SaveClick();

  Label Label1{"Image Quality"};     // the heading
  NumberBox ImageWidth{1, 100, 70};  // the JPEG quality, typed
  Gauge UpDown1{1, 100, 70};         // the quality box's spin buttons
  Gauge TrackBar1{1, 100, 70};       // the quality slider
  Button Button1{"Save"};            // writes the file and closes

 private:
  void ShowQuality(int quality);
};

}  // namespace lumetta
