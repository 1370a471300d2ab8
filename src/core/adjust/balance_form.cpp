#include "core/adjust/balance_form.h"

namespace lumetta {

TGamma::TGamma(Services& services, Document& doc, History& history)
    : AdjustmentForm("TGamma", services, doc, history) {
  caption = "Color Balance";
  Register("GroupBox1", GroupBox1);
  Register("Label1", Label1);
  Register("GaugeBar1", GaugeBar1, LUMETTA_HANDLER(TGamma, GaugeBar1MouseUp));
  Register("Label2", Label2);
  Register("Label3", Label3);
  Register("GaugeBar2", GaugeBar2, LUMETTA_HANDLER(TGamma, GaugeBar2MouseUp));
  Register("Label4", Label4);
  Register("Label5", Label5);
  Register("GaugeBar3", GaugeBar3, LUMETTA_HANDLER(TGamma, GaugeBar3MouseUp));
  Register("Label6", Label6);
  Register("GroupBox2", GroupBox2);
  Register("Speed", Speed, LUMETTA_HANDLER(TGamma, SpeedClick));
  Register("Qval", Qval, LUMETTA_HANDLER(TGamma, QvalClick));
  RegisterButtons();
}

// The mode is kept from one showing to the next.
void TGamma::ZeroGauges() { GaugeBar1.position = GaugeBar2.position = GaugeBar3.position = 0; }

void TGamma::Preview() {
  AdjustColorBalance(Target(), GaugeBar1.position, GaugeBar2.position, GaugeBar3.position,
                     Qval.checked ? BalanceMode::kQuality : BalanceMode::kSpeed);
  ShowTarget();
}

// Closed without OK, the adjusted target is recorded first, so that Undo
// brings the adjustment back after it is put away.
void TGamma::FormClose(ModalResult result) {
  if (result != ModalResult::kOk) history_.RecordEffectUndo();
  PreviewingForm::FormClose(result);
}

}  // namespace lumetta
