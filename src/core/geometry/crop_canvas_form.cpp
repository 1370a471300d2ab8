#include "core/geometry/crop_canvas_form.h"

#include "core/document/selection_resizing.h"
#include "core/geometry/crops.h"

namespace lumetta {

TCropCanvas::TCropCanvas(Services& services, Document& doc, History& history,
                         std::function<void()> crop)
    : Form("TCropCanvas", services), doc_(doc), history_(history), crop_(std::move(crop)) {
  caption = "Crop";
  Obrat.hint = "Портретное соотношение";
  Register("Label1", Label1);
  Register("CropsP", CropsP);
  Register("Obrat", Obrat);
  Register("Button1", Button1, LUMETTA_HANDLER(TCropCanvas, Button1Click));
  Register("Button2", Button2, LUMETTA_HANDLER(TCropCanvas, Button2Click));
  DeclareButtons("Button1", "Button2");
  doc_.crop_ratio = [this] { return CropRatio(CropsP.ValueText(), Obrat.checked); };
}

void TCropCanvas::FormActivate() { CropsP.SetIndex(0); }

// A rectangle already gone leaves nothing to crop: the window just closes.
// One outside the picture is refused and the window stays for another try.
void TCropCanvas::Button1Click() {
  if (CanvasCropRectangle(doc_)) {
    crop_();
    history_.Commit();
  }
  Close(ModalResult::kOk);
}

void TCropCanvas::Button2Click() { Close(ModalResult::kCancel); }

// After OK the crop has already taken the rectangle; a refused crop keeps
// the window open, so it never reaches here.
void TCropCanvas::FormClose(ModalResult) {
  if (CanvasCropRectangle(doc_)) doc_.RemoveToolLayers();
}

}  // namespace lumetta
