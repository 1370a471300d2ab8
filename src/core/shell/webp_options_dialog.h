#pragma once

#include "core/io/picture_files.h"
#include "core/shell/quality_row.h"
#include "core/shell/save_options_form.h"

namespace lumetta {

// The WebP options of "Save As": lossy at a quality (1 to 100, as the JPEG
// dialog has it) or lossless, kept for the whole run, and a "Save" that
// writes the picture with them.
class TWebpOptions : public SaveOptionsForm<WebpSettings> {
 public:
  explicit TWebpOptions(Services& services);

  WebpSettings Settings() const { return {Lossless.checked, quality.Quality()}; }

  // A lossless picture has no quality to choose, so its controls rest.
  void LosslessClick() { quality.Enable(!Lossless.checked); }
  void SaveClick();

  CheckBox Lossless{"Lossless: every pixel kept exactly"};  // lossless instead of lossy
  // "Image Quality": QualityLabel, the box Quality with its arrows
  // QualityArrows, and QualitySlider.
  QualityRow quality{75};
  Button Save{"Save"};  // writes the file and closes
};

}  // namespace lumetta
