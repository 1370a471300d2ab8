#pragma once

#include <string>

#include "core/effects/effect_host.h"
#include "core/forms/form.h"

namespace lumetta {

// "Выбрать маску": a picture of the mask folder becomes the selected layer's
// alpha (white opaque, black transparent), optionally inverted. Previews
// replace the alpha again each time; OK keeps the last one undoably; Cancel,
// or closing by the title bar, puts the layer back as it was.
class TMaski : public Form {
 public:
  TMaski(Services& services, EffectHost& host, const std::string& data_folder);

  void FormActivate() override;
  // "Просмотр" and a double click on a mask.
  void Button3Click();
  void ViewDblClick() { Button3Click(); }
  // OK and Cancel.
  void Button2Click();
  void Button4Click();
  // The selected mask onto the selected layer; nothing without either.
  void AppplyMask();

  ItemList View;                     // the masks, 65-pixel thumbnails, names below
  CheckBox Obrat{"Обратить маску"};  // black parts of the mask become opaque
  Button Button3{"Просмотр"};        // previews the selected mask
  Button Button2{"OK"};              // keeps the mask, undoably
  Button Button4{"Cancel"};          // the layer as it was

 protected:
  void FormClose(ModalResult result) override;

 private:
  void PutBack();

  EffectHost& host_;
};

}  // namespace lumetta
