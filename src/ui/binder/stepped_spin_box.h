#pragma once

#include <functional>

namespace lumetta {

// A spin box whose arrows may belong to another control: with `on_step`
// set, the arrows and arrow keys report their steps instead of changing the
// value (a number box with its up-down).
template <typename Spin>
class SteppedSpinBox : public Spin {
 public:
  using Spin::Spin;
  std::function<void(int steps)> on_step;

  void stepBy(int steps) override {
    if (on_step)
      on_step(steps);
    else
      Spin::stepBy(steps);
  }
};

}  // namespace lumetta
