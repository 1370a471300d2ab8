#pragma once

#include "core/shell/quality_row.h"
#include "core/shell/save_options_form.h"

namespace lumetta {

// The JPEG options of "Save As": the quality (1 to 100), kept for the whole
// run, and a "Save" that writes the picture with it.
class TCompress : public SaveOptionsForm<int> {
 public:
  explicit TCompress(Services& services);

  int Quality() const { return quality.Quality(); }

  void SaveClick();

  QualityRow quality{70};  // "Image Quality": box, arrows and slider
  Button Button1{"Save"};  // writes the file and closes

  // The row's parts under the window's names.
  Label& Label1 = quality.label;
  NumberBox& ImageWidth = quality.box;
  NumberArrows& UpDown1 = quality.arrows;
  Gauge& TrackBar1 = quality.slider;
};

}  // namespace lumetta
