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

void TMainForm::N37Click() { services().ShowModal(rasm_); }

}  // namespace lumetta
