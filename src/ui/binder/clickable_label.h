#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace lumetta {

// A label that acts when clicked with the left button (links, color swatches).
class ClickableLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> on_click;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && on_click && isEnabled()) on_click();
  }
};

}  // namespace lumetta
