/*
 * Sets up the JPEG options window: it registers the quality row's parts under the window's names
 * and makes "Save" write the picture at the row's current quality.
 */
#include "core/shell/compress_dialog.h"

namespace lumetta {

TCompress::TCompress(Services& services) : SaveOptionsForm("TCompress", services) {
  caption = " JPEG Compression";
  quality.Register(*this, {"Label1", "ImageWidth", "UpDown1", "TrackBar1", "ImageWidthChange",
                           "UpDown1Click", "TrackBar1Change"});
  Register(
      "Button1", Button1, [this] { SaveClick(); }, "SaveClick");
  DeclareButtons("Button1", "");
}

void TCompress::SaveClick() { Save(Quality()); }

}  // namespace lumetta
