#pragma once

#include <functional>

#include "core/forms/form.h"

namespace lumetta {

// The JPEG options of "Save As": the quality, kept for the whole run, and a
// "Save" that writes the picture with it.
class TCompress : public Form {
 public:
  explicit TCompress(Services& services);

  // What "Save" does with the chosen quality (1 to 100); the shell sets it
  // before showing the dialog. The dialog closes once it has run.
  std::function<void(int quality)> save_target;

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
