#pragma once

#include <QWidget>

#include "ui/binder/bound_view.h"

namespace lumetta {

// The "Decoration" tab: a view over the decoration panel's controls on the
// main form (the mode, one settings panel per mode, preview, apply, cancel).
class DecorationTab : public BoundView<QWidget> {
 public:
  explicit DecorationTab(Form& form, QWidget* parent = nullptr);

 private:
  QWidget* BuildButtonEffects();
  QWidget* BuildSimpleBorders();
  QWidget* BuildCatalogPanel(const char* panel, const char* grid, int cell,
                             std::initializer_list<const char*> gauges,
                             std::initializer_list<const char*> boxes);
};

}  // namespace lumetta
