/*
 * Builds the GIF save options dialog, registering its controls by name, and maps the checked radio
 * button to the color depth its Save writes with.
 */
#include "core/shell/gif_type_dialog.h"

namespace lumetta {

TGifType::TGifType(Services& services) : SaveOptionsForm("TGifType", services) {
  caption = "Save As GIF Image";
  Register("Panel1", Panel1);
  Register("GroupBox1", GroupBox1);
  Register("RadioButton1", RadioButton1);
  Register("RadioButton2", RadioButton2);
  Register("RadioButton3", RadioButton3);
  Register("RadioButton4", RadioButton4);
  Register(
      "Button1", Button1, [this] { SaveClick(); }, "SaveClick");
  DeclareButtons("Button1", "");
}

GifDepth TGifType::Depth() const {
  if (RadioButton1.checked) return GifDepth::kBlackAndWhite;
  if (RadioButton2.checked) return GifDepth::kHalftone256;
  if (RadioButton3.checked) return GifDepth::kVga16;
  // RadioButton4, or no button checked, falls through to the picture's own colors.
  return GifDepth::kAuto;
}

void TGifType::SaveClick() { Save(Depth()); }

}  // namespace lumetta
