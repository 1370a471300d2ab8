#pragma once

#include <QToolBar>

#include "ui/binder/bound_view.h"

namespace lumetta {

// The top bar `Panel9`: the big buttons "Open", "Restore", "Preview", "Save",
// "Print" and "Site", the zoom box, "Interpolate", "Actual Size" and "Fit To
// Window", bound to the main form's controls by name.
class ViewBar : public BoundView<QToolBar> {
 public:
  explicit ViewBar(Form& form, QWidget* parent = nullptr);
};

}  // namespace lumetta
