#include "core/decoration/svch_form.h"

#include "core/decoration/layer_growth.h"
#include "core/decoration/shadow_glow.h"
#include "core/io/picture_files.h"

namespace lumetta {

TSVCH::TSVCH(Services& services, Document& document, History& history, std::string data_folder)
    : Form("TSVCH", services),
      doc_(document),
      history_(history),
      data_folder_(std::move(data_folder)) {
  caption = "Cвечение";  // the C is Latin, as the window has always been titled
  Panel4.caption = "Цвет";
  SVS.caption = "Размер";
  Register("Panel4", Panel4);
  Register("SpeedButton7", SpeedButton7, LUMETTA_HANDLER(TSVCH, SpeedButton7Click));
  Register("SVS", SVS);
  Register("Button1", Button1, LUMETTA_HANDLER(TSVCH, Button1Click));
  Register(
      "Button2", Button2, [this] { Button1Click(); }, "Button1Click");
  // "Закрыть" applies the glow as well, so it is no Cancel for Escape to press.
  DeclareButtons("Button1", "");
}

void TSVCH::SpeedButton7Click() {
  if (const std::optional<WinColor> c = services().ChooseColor(Panel4.color)) Panel4.color = *c;
}

// The mask is read before anything changes, so a missing one leaves the
// layer and the history as they were.
void TSVCH::Button1Click() {
  if (BitmapLayer* layer = doc_.SelectedBitmapLayer()) {
    Bitmap32 mask = LoadFromFile(data_folder_ + "/Masks/M11.jpg");
    mask.ResetAlpha();
    history_.RecordGeometryUndo();
    const int w = layer->bitmap.Width(), h = layer->bitmap.Height();
    // The glow is a new canvas; the layer keeps the opacity and interpolation
    // its panel shows.
    const StretchFilter filter = layer->bitmap.stretch_filter;
    const std::uint8_t opacity = layer->bitmap.master_alpha;
    const int shift = AddGlow(layer->bitmap, FromWinColor(Panel4.color), SVS.position, mask);
    layer->bitmap.stretch_filter = filter;
    layer->bitmap.master_alpha = opacity;
    FollowGrownBitmap(doc_, *layer, w, h, shift, shift);
  }
  Close(ModalResult::kOk);
}

}  // namespace lumetta
