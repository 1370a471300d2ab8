#pragma once

#include <functional>

#include "core/forms/form.h"
#include "core/io/picture_files.h"

namespace lumetta {

// The GIF options of "Save As": the color count, kept for the whole run, and a
// "Save" that writes the picture with it.
class TGifType : public Form {
 public:
  explicit TGifType(Services& services);

  // What "Save" does with the chosen depth; the shell sets it before showing
  // the dialog. The dialog closes once it has run.
  std::function<void(GifDepth depth)> save_target;

  // "2": black and white, "16": the 16-color palette, "256": the 256-color
  // palette, "Auto": the picture's own colors.
  GifDepth Depth() const;

  void SaveClick();

  // The line always shows this count: the program has no rule for counting.
  Panel Panel1{"This image contains 321424 colors."};    // the information line
  Panel GroupBox1{"Set color count to save"};            // frames the four counts
  RadioButton RadioButton1{"2", "ColorCount"};           // black and white
  RadioButton RadioButton2{"256", "ColorCount"};         // the 256-color halftone palette
  RadioButton RadioButton3{"16", "ColorCount"};          // the 16 VGA colors
  RadioButton RadioButton4{"Auto", "ColorCount", true};  // the picture's own colors
  Button Button1{"Save"};                                // writes the file and closes
};

}  // namespace lumetta
