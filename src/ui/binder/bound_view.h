#pragma once

#include "ui/binder/form_binder.h"

namespace lumetta {

// A Qt widget (a tab, a dock, a tool bar, a dialog) whose contents are bound
// to a form model through its own binder; the binder lives as its child.
template <typename Widget>
class BoundView : public Widget {
 public:
  FormBinder& binder() const { return *binder_; }

 protected:
  BoundView(Form& form, QWidget* parent) : Widget(parent), binder_(new FormBinder(form, this)) {}

 private:
  FormBinder* binder_;
};

}  // namespace lumetta
