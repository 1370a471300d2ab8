/*
 * Runs the transparent-color tool window, which works through the view's mouse. FormShow switches
 * the view to color picking and installs hover and click callbacks. A click records an undo step,
 * makes that exact color transparent on the selected layer, and closes the window. FormClose
 * removes the callbacks in every case.
 */
#include "core/decoration/stc_form.h"

#include "core/decoration/masks.h"

namespace lumetta {

TSTC::TSTC(Services& services, Document& document, History& history, ViewMouse& mouse)
    : Form("TSTC", services), doc_(document), history_(history), mouse_(mouse) {
  caption = "Прозрачный цвет";
  Register("Label1", Label1);
  Register("Label2", Label2);
  Register("Panel1", Panel1);
  Register("Button2", Button2, LUMETTA_HANDLER(TSTC, Button2Click));
  // A click on the picture is what chooses; the tool has no OK button.
  DeclareButtons("", "Button2");
}

void TSTC::FormShow() {
  mouse_.picking_color = true;
  // The swatch shows the hovered color with alpha forced opaque.
  mouse_.on_color_hover = [this](Color32 c) { Panel1.color = ToWinColor(c | 0xFF000000u); };
  mouse_.on_color_picked = [this](Color32 key) { ColorPicked(key); };
}

void TSTC::ColorPicked(Color32 key) {
  // With no picture layer selected, nothing is changed or recorded, but the tool still closes.
  if (BitmapLayer* layer = doc_.SelectedBitmapLayer()) {
    // The undo is recorded before the pixels change, so it holds the layer as it was.
    history_.RecordEffectUndo();
    MakeColorTransparent(layer->bitmap, key);
    doc_.Changed(layer->location);
  }
  Close(ModalResult::kOk);
}

void TSTC::FormClose(ModalResult) {
  // The callbacks capture this form, so clearing them keeps the view from calling into a closed
  // tool.
  mouse_.picking_color = false;
  mouse_.on_color_hover = nullptr;
  mouse_.on_color_picked = nullptr;
}

}  // namespace lumetta
