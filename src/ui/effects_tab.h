#pragma once

#include <QWidget>

#include "ui/binder/bound_view.h"

namespace lumetta {

// The "Effects" tab: a view over the effects panel's controls on the main
// form (category, accent, the thumbnail catalog, the coloring and light
// settings, preview, apply and cancel).
class EffectsTab : public BoundView<QWidget> {
 public:
  explicit EffectsTab(Form& form, QWidget* parent = nullptr);

 private:
  QLayout* BuildPickers();
  QWidget* BuildColoring();
  QWidget* BuildLight();
};

}  // namespace lumetta
