#pragma once

#include <string>

#include "core/history/previewing_form.h"

namespace lumetta {

// "Выбрать маску": a picture of the mask folder becomes the selected layer's
// alpha (white opaque, black transparent), optionally inverted. Previews
// replace the alpha again each time; OK keeps the last one undoably; Cancel,
// or closing by the title bar, puts the layer back as it was.
class TMaski : public PreviewingForm {
 public:
  TMaski(Services& services, Document& document, History& history, const std::string& data_folder);

  // "Просмотр" and a double click on a mask.
  void Button3Click() { PreviewClick(); }
  void ViewDblClick() { Button3Click(); }
  // OK and Cancel.
  void Button2Click() { OkClick(); }
  void Button4Click() { CancelClick(); }
  // The selected mask onto the selected layer; nothing without either.
  void AppplyMask();

  ItemList View;                     // the masks, 65-pixel thumbnails, names below
  CheckBox Obrat{"Обратить маску"};  // black parts of the mask become opaque
  Button Button3{"Просмотр"};        // previews the selected mask
  Button Button2{"OK"};              // keeps the mask, undoably
  Button Button4{"Cancel"};          // the layer as it was

 private:
  void Preview() override { AppplyMask(); }
  // The snapshot is of the pixels alone, so Undo takes the mask away and
  // leaves the layer where it is.
  void RecordUndo() override { history_.RecordEffectUndo(); }
};

}  // namespace lumetta
