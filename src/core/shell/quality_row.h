#pragma once

#include <string>

#include "core/forms/form.h"

namespace lumetta {

// The quality row of a lossy format's save options (1 to 100): a heading,
// a number box with its arrows and a slider, all showing one value. Each
// dialog keeps its own names for the parts, given once at registration.
class QualityRow {
 public:
  // The names the dialog's window gives the parts and their handlers.
  struct Names {
    std::string label, box, arrows, slider;
    std::string box_handler, arrows_handler, slider_handler;
  };

  explicit QualityRow(int quality);

  // Registers the four parts on `form` under `names`, in the window's order.
  void Register(Form& form, Names names);
  const Names& RegisteredNames() const { return names_; }

  int Quality() const { return slider.position; }
  // The parts rest while there is no quality to choose.
  void Enable(bool enabled);

  Label label{"Image Quality"};  // the row's heading
  NumberBox box;                 // the quality, typed
  NumberArrows arrows{box};      // the box's spin buttons
  Gauge slider;                  // the quality, dragged

 private:
  Names names_;
};

}  // namespace lumetta
