#pragma once

#include "core/history/previewing_form.h"

namespace lumetta {

// What the two tone dialogs share: gauges previewed as they are released,
// and "Reset", "OK" and "Cancel". Unlike the other previewing dialogs, the
// menu command records the undo snapshot before showing the dialog, so OK
// only makes the change final.
class AdjustmentForm : public PreviewingForm {
 public:
  AdjustmentForm(std::string name, Services& services, Document& doc, History& history);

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
  // The target the gauges adjust, as the dialog found it.
  Bitmap32& Target();
  // Repaints the target after a change.
  void ShowTarget();
  // OK makes the adjustment final.
  bool FormCloseQuery(ModalResult result) override;

 private:
  void Prepare() override { ZeroGauges(); }
};

}  // namespace lumetta
