#pragma once

#include "core/adjust/adjustment_form.h"
#include "core/adjust/color_balance.h"

namespace lumetta {

// "Color Balance": a shift of each of red, green and blue, applied when a
// gauge is released or the mode changes.
class TGamma : public AdjustmentForm {
 public:
  TGamma(Services& services, Document& doc, History& history);

  void GaugeBar1MouseUp() { SetBalance(); }
  void GaugeBar2MouseUp() { SetBalance(); }
  void GaugeBar3MouseUp() { SetBalance(); }
  void SpeedClick() { SetBalance(); }
  void QvalClick() { SetBalance(); }
  void SetBalance() { PreviewClick(); }

  Panel GroupBox1{"Color Balance"};                   // frames the three gauges
  Label Label1{"Cyan"};                               // the red gauge's low end
  Gauge GaugeBar1{-50, 50, 0};                        // the red shift
  Label Label2{"Red"};                                // its high end
  Label Label3{"Magenta"};                            // the green gauge's low end
  Gauge GaugeBar2{-50, 50, 0};                        // the green shift
  Label Label4{"Green"};                              // its high end
  Label Label5{"Yellow"};                             // the blue gauge's low end
  Gauge GaugeBar3{-50, 50, 0};                        // the blue shift
  Label Label6{"Blue"};                               // its high end
  Panel GroupBox2{"Settings"};                        // frames the two modes
  RadioButton Speed{"Speed Priority", "Mode", true};  // shifts added as they are
  RadioButton Qval{"Best Quality", "Mode"};           // shifts scaled by the value

 private:
  void ZeroGauges() override;
  void Preview() override;
  void FormClose(ModalResult result) override;
};

}  // namespace lumetta
