#include "core/effects/effect_backup.h"
#include "core/geometry/crops.h"
#include "core/geometry/layer_turns.h"
#include "core/shell/main_form.h"

// The geometry commands of the layer menus and the Image menu.

namespace lumetta {

void TMainForm::N901Click() { TurnSelectedLayer(document_, history_, true); }
void TMainForm::N902Click() { TurnSelectedLayer(document_, history_, false); }
void TMainForm::N24Click() { FlipSelectedLayer(document_, history_, true); }
void TMainForm::N53Click() { FlipSelectedLayer(document_, history_, false); }

void TMainForm::N13Click() {
  if (!document_.SelectedBitmapLayer()) throw Error("Select a picture layer first.");
  services().ShowModal(povor_);
}

void TMainForm::N54Click() {
  if (!document_.SelectedBitmapLayer()) throw Error("Select a picture layer first.");
  services().ShowModal(crop_la_);
}

void TMainForm::N114Click() {
  StartCanvasCrop(document_);
  services().ShowModeless(crop_canvas_);
}

// The crop leaves no effect to take back: its backup went with the old size.
void TMainForm::Button1Click() {
  CropCanvas(document_, history_);
  EmptyEffectBackup(effect_host_);
}

void TMainForm::N37Click() { services().ShowModal(rasm_); }

}  // namespace lumetta
