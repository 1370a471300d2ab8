#pragma once

#include <QWidget>

#include "core/image/bitmap32.h"

namespace lumetta {

// Draws the main picture at its actual size over a neutral background,
// centred when smaller than the widget.
class PictureWidget : public QWidget {
  Q_OBJECT

 public:
  PictureWidget(const Bitmap32& picture, QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Bitmap32& picture_;
};

}  // namespace lumetta
