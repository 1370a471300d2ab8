#pragma once

#include "core/history/previewing_form.h"

namespace lumetta {

// "Добавление тени": a soft drop shadow under the selected layer. Previews
// start again from the layer as the dialog found it, so shadows never pile
// up; "ОК" keeps one undoably; "Отмена" and the title bar put the layer back.
class TNadSha : public PreviewingForm {
 public:
  TNadSha(Services& services, Document& document, History& history);

  void Button1Click() { PreviewClick(); }  // "Просмотр"
  void Button2Click() { OkClick(); }       // "ОК"
  void Button3Click() { CancelClick(); }   // "Отмена"

  Gauge SDAL{1, 25, 8};  // "Размер и отдалённость": the shadow's size and offset
  Gauge RSM{0, 100, 15};  // "Уровень размытия": how soft it is
  Button Button1{"Просмотр"};
  Button Button2{"ОК"};  // Cyrillic О and К
  Button Button3{"Отмена"};

 private:
  // Only a layer is shadowed: without one there is nothing to preview.
  bool HasTarget() const override { return doc_.SelectedBitmapLayer() != nullptr; }
  // The dialog's own gauges drive the shadow.
  void Preview() override;
};

}  // namespace lumetta
