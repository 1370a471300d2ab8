#pragma once

#include <QDockWidget>

#include "ui/binder/bound_view.h"

namespace lumetta {

// The side panel `SidePanel`: the start panel with its links, the image
// panel and the layer panel, each widget bound to the main form's control of
// the same name. It docks on the side "CForm.atp" names and leaves the
// screen once the view first changes.
class SidePanel : public BoundView<QDockWidget> {
 public:
  static constexpr int kWidth = 201;

  explicit SidePanel(Form& form, QWidget* parent = nullptr);

 private:
  QWidget* BuildStartPanel();
  QWidget* BuildLayerPanel();
};

}  // namespace lumetta
