// Sliders, up-downs and number boxes.
#include <QDoubleSpinBox>
#include <QSlider>
#include <QSpinBox>
#include <cmath>
#include <type_traits>

#include "ui/binder/form_binder.h"
#include "ui/binder/stepped_spin_box.h"

namespace lumetta {
namespace {

using IntegerSpinBox = SteppedSpinBox<QSpinBox>;
using DecimalSpinBox = SteppedSpinBox<QDoubleSpinBox>;

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int Whole(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

template <typename Widget>
Widget* FormBinder::GaugeWidget(const std::string& name, const Gauge& gauge, Widget* widget) {
  // Every value change writes the position as decimal text. For a tracking slider, that means each
  // step of a drag.
  connect(widget, &Widget::valueChanged, this,
          [this, name](int value) { Set(name, std::to_string(value)); });
  Bind(name, widget, [widget, &gauge] {
    // The range is set before the value. Setting 50 while the old range still ended at 10 would
    // clamp it to 10.
    widget->setRange(gauge.min, gauge.max);
    widget->setValue(gauge.position);
  });
  return widget;
}

QSlider* FormBinder::Slider(const std::string& name, Qt::Orientation orientation) {
  const auto& gauge = Expect<Gauge>(name, "a slider");
  return GaugeWidget(name, gauge, new QSlider(orientation, parent_));
}

QSlider* FormBinder::ReleaseSlider(const std::string& name) {
  QSlider* slider = Slider(name);
  // With tracking off, valueChanged fires only when the handle is let go, so a drag writes to the
  // model once.
  slider->setTracking(false);
  return slider;
}

QSpinBox* FormBinder::UpDown(const std::string& name) {
  const auto& gauge = Expect<Gauge>(name, "an up-down");
  return GaugeWidget(name, gauge, new QSpinBox(parent_));
}

template <typename Spin>
Spin* FormBinder::NumberSpin(const std::string& name, const lumetta::NumberBox& box) {
  auto* spin = new Spin(parent_);
  // Written with a point whatever the locale, as the model reads numbers.
  connect(spin, &Spin::valueChanged, this, [this, name, &box](auto value) {
    // The value is written with the box's decimals, so 2.5 with two decimals is sent as "2.50".
    Set(name, QString::number(static_cast<double>(value), 'f', box.decimals).toStdString());
  });
  Bind(name, spin, [spin, &box] {
    if constexpr (std::is_same_v<Spin, DecimalSpinBox>) {
      spin->setDecimals(box.decimals);
      spin->setRange(box.min, box.max);
      spin->setValue(box.value);
    } else {
      // An integer box rounds the model's bounds and value, so a maximum of 9.6 becomes 10.
      spin->setRange(Whole(box.min), Whole(box.max));
      spin->setValue(Whole(box.value));
    }
  });
  return spin;
}

QAbstractSpinBox* FormBinder::NumberBox(const std::string& name, const std::string& up_down) {
  const auto& box = Expect<lumetta::NumberBox>(name, "a number box");
  // An up-down name passed in wins over the box's own linked arrows. With neither, the box has no
  // arrows.
  const std::string arrows_name =
      !up_down.empty() ? up_down : (box.Arrows() ? NameOf(*box.Arrows()) : std::string());
  const Gauge* arrows =
      arrows_name.empty() ? nullptr : &Expect<Gauge>(arrows_name, "a number box's arrows");
  const auto hand_arrows_to_up_down = [&](auto* spin) {
    if (!arrows) return;
    // Arrow steps move the linked gauge rather than the box's value. For example, a gauge at
    // position 4 stepped up once writes 5.
    spin->on_step = [this, up_down = arrows_name, arrows](int steps) {
      Set(up_down, std::to_string(arrows->position + steps));
    };
    Alias(arrows_name, spin);
  };
  // Zero decimals selects an integer spin box; any other count selects a decimal one.
  if (box.decimals == 0) {
    auto* spin = NumberSpin<IntegerSpinBox>(name, box);
    hand_arrows_to_up_down(spin);
    return spin;
  }
  auto* spin = NumberSpin<DecimalSpinBox>(name, box);
  hand_arrows_to_up_down(spin);
  return spin;
}

}  // namespace lumetta
