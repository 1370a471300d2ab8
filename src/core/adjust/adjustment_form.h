#pragma once

#include "core/document/document.h"
#include "core/forms/form.h"
#include "core/history/history.h"
#include "core/history/preview_backup.h"

namespace lumetta {

// What the two tone dialogs share: an exact copy of the target (the selected
// picture layer, or the main picture) taken when shown, put back before each
// preview and when the dialog closes other than by OK. The menu command
// records the undo snapshot before showing the dialog; OK makes the change
// final.
class AdjustmentForm : public Form {
 public:
  AdjustmentForm(std::string name, Services& services, Document& doc, History& history);

  void FormActivate() override;
  // "Reset": gauges to 0, the target as it was.
  void Button3Click();
  // "OK": the adjusted target stays and Undo is no longer offered.
  void Button1Click() { Close(ModalResult::kOk); }

  Button Button3{"Reset"};   // gauges to 0, target as it was
  Button Button1{"OK"};      // keeps the adjustment
  Button Button2{"Cancel"};  // puts the target back

 protected:
  // Registers the three buttons; the derived form calls it after its own
  // controls, so they come last in the window's order.
  void RegisterButtons();
  virtual void ZeroGauges() = 0;
  // The target as it was, ready to be adjusted again.
  Bitmap32& RestoredTarget();
  // Repaints the target after a change.
  void ShowTarget();
  // OK makes the adjustment final.
  bool FormCloseQuery(ModalResult result) override;
  void FormClose(ModalResult result) override;

  Document& doc_;
  History& history_;

 private:
  PreviewBackup backup_;
};

}  // namespace lumetta
