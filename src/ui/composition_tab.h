#pragma once

#include <QWidget>

#include "ui/binder/bound_view.h"

namespace lumetta {

// The "Composition" tab: a view over the composition controls of the main
// form: the perspective templates, the background choice under them, and
// preview, apply and cancel.
class CompositionTab : public BoundView<QWidget> {
 public:
  explicit CompositionTab(Form& form, QWidget* parent = nullptr);

 private:
  QWidget* BuildTemplates();
  QWidget* BuildBackground();
};

}  // namespace lumetta
