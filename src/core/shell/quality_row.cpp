/*
 * Keeps a heading, a number box, its spin arrows and a slider showing one quality from 1 to 100:
 * typing or spinning moves the slider, dragging sets the box, and the slider's position is the
 * quality read.
 */
#include "core/shell/quality_row.h"

namespace lumetta {

QualityRow::QualityRow(int quality) : box(1, 100, quality), slider(1, 100, quality) {}

void QualityRow::Register(Form& form, Names names) {
  names_ = std::move(names);
  form.Register(names_.label, label);
  // The box and the arrows share this handler, which reads the arrows' position.
  const auto follow_box = [this] { slider.SetPosition(arrows.position); };
  form.Register(names_.box, box, follow_box, names_.box_handler);
  form.Register(names_.arrows, arrows, follow_box, names_.arrows_handler);
  form.Register(
      names_.slider, slider, [this] { box.SetValue(slider.position); }, names_.slider_handler);
}

void QualityRow::Enable(bool enabled) {
  for (Control* control : {static_cast<Control*>(&label), static_cast<Control*>(&box),
                           static_cast<Control*>(&arrows), static_cast<Control*>(&slider)})
    control->enabled = enabled;
}

}  // namespace lumetta
