#pragma once

#include <QWidget>

#include "ui/binder/bound_view.h"

namespace lumetta {

// The "Composition" tab: a view over the composition controls of the main
// form: the background choice. The templates and their preview buttons
// join it when they are built.
class CompositionTab : public BoundView<QWidget> {
 public:
  explicit CompositionTab(Form& form, QWidget* parent = nullptr);

 private:
  QWidget* BuildBackground();
};

}  // namespace lumetta
