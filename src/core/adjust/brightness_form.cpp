/*
 * Brightness and contrast dialog: releasing either gauge records which one goes first and previews
 * both adjustments on the target in that order.
 */
#include "core/adjust/brightness_form.h"

#include "core/effects/brightness_contrast.h"

namespace lumetta {

TBrid::TBrid(Services& services, Document& doc, History& history)
    : AdjustmentForm("TBrid", services, doc, history) {
  caption = "Brightness / Contrast";
  Register("Label1", Label1);
  Register("GaugeBar1", GaugeBar1, LUMETTA_HANDLER(TBrid, GaugeBar1MouseUp));
  Register("Label2", Label2);
  Register("GaugeBar2", GaugeBar2, LUMETTA_HANDLER(TBrid, GaugeBar2MouseUp));
  RegisterButtons();
}

void TBrid::ZeroGauges() { GaugeBar1.position = GaugeBar2.position = 0; }

void TBrid::GaugeBar1MouseUp() {
  // The flag is set before PreviewClick so Preview sees the new order.
  brightness_first_ = true;
  PreviewClick();
}

void TBrid::GaugeBar2MouseUp() {
  brightness_first_ = false;
  PreviewClick();
}

void TBrid::Preview() {
  Bitmap32& target = Target();
  // The two adjustments are applied one after the other to the same pixels, so swapping them can
  // give a different result.
  if (brightness_first_) {
    AdjustBrightness(target, GaugeBar1.position);
    AdjustContrast(target, GaugeBar2.position);
  } else {
    AdjustContrast(target, GaugeBar2.position);
    AdjustBrightness(target, GaugeBar1.position);
  }
  ShowTarget();
}

}  // namespace lumetta
