#include "core/shell/compress_dialog.h"

#include <cmath>

namespace lumetta {

TCompress::TCompress(Services& services) : SaveOptionsForm("TCompress", services) {
  caption = " JPEG Compression";
  Register("Label1", Label1);
  Register(
      "ImageWidth", ImageWidth, [this] { ImageWidthChange(); }, "ImageWidthChange");
  Register(
      "UpDown1", UpDown1, [this] { UpDown1Click(); }, "UpDown1Click");
  Register(
      "TrackBar1", TrackBar1, [this] { TrackBar1Change(); }, "TrackBar1Change");
  Register(
      "Button1", Button1, [this] { SaveClick(); }, "SaveClick");
  DeclareButtons("Button1", "");
}

void TCompress::ShowQuality(int quality) {
  ImageWidth.value = quality;
  UpDown1.SetPosition(quality);
  TrackBar1.SetPosition(quality);
}

// The box holds whole numbers only; a typed fraction is rounded.
void TCompress::ImageWidthChange() { ShowQuality(static_cast<int>(std::lround(ImageWidth.value))); }

void TCompress::UpDown1Click() { ShowQuality(UpDown1.position); }

void TCompress::TrackBar1Change() { ShowQuality(TrackBar1.position); }

void TCompress::SaveClick() { Save(Quality()); }

}  // namespace lumetta
