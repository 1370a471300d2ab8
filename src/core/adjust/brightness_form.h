#pragma once

#include "core/adjust/adjustment_form.h"

namespace lumetta {

// "Brightness / Contrast": two gauges that act when released, each applying
// its own adjustment first and the other's after it.
class TBrid : public AdjustmentForm {
 public:
  TBrid(Services& services, Document& doc, History& history);

  void GaugeBar1MouseUp();
  void GaugeBar2MouseUp();

  Label Label1{"Brightness"};     // names the brightness gauge
  Gauge GaugeBar1{-200, 200, 0};  // brightness, applied on release
  Label Label2{"Contrast"};       // names the contrast gauge
  Gauge GaugeBar2{-200, 200, 0};  // contrast, applied on release

 private:
  void ZeroGauges() override;
  void Preview() override;

  // Which gauge was released last, and so goes first.
  bool brightness_first_ = true;
};

}  // namespace lumetta
