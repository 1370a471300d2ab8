#pragma once

#include "core/io/picture_files.h"
#include "core/shell/save_options_form.h"

namespace lumetta {

// The GIF options of "Save As": the color count, kept for the whole run, and a
// "Save" that writes the picture with it.
class TGifType : public SaveOptionsForm<GifDepth> {
 public:
  explicit TGifType(Services& services);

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
