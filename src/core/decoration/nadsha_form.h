#pragma once

#include "core/document/document.h"
#include "core/forms/form.h"
#include "core/history/history.h"
#include "core/history/preview_backup.h"

namespace lumetta {

// "Добавление тени": a soft drop shadow under the selected layer. Previews
// start again from the layer as the dialog found it, so shadows never pile
// up; "ОК" keeps one undoably; "Отмена" and the title bar put the layer back.
class TNadSha : public Form {
 public:
  TNadSha(Services& services, Document& document, History& history);

  void FormActivate() override;
  void Button1Click();  // "Просмотр"
  void Button2Click();  // "ОК"
  void Button3Click();  // "Отмена"

  Gauge SDAL{1, 25, 8};  // "Размер и отдалённость": the shadow's size and offset
  Gauge RSM{0, 100, 15};  // "Уровень размытия": how soft it is
  Button Button1{"Просмотр"};
  Button Button2{"ОК"};  // Cyrillic О and К
  Button Button3{"Отмена"};

 protected:
  void FormClose(ModalResult result) override;

 private:
  // The layer back as the dialog found it; false without the layer.
  bool PutBack();
  void Shadow();

  Document& doc_;
  History& history_;
  PreviewBackup backup_;
};

}  // namespace lumetta
