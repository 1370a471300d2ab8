#pragma once

#include <QAbstractScrollArea>
#include <functional>
#include <optional>

#include "core/document/view_paint.h"
#include "core/image/bitmap32.h"
#include "core/image/rect.h"

namespace lumetta {

class Document;
class TMainForm;

// The image view: paints the document at its zoom over the editor
// background through the core's paint path into a buffer the size of the
// viewport, and hands mouse, wheel and keys to the main form's model. Only
// what the document reports as changed is repainted.
class ImageViewWidget : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit ImageViewWidget(TMainForm& form, QWidget* parent = nullptr);
  ~ImageViewWidget() override;

  // Brings the scroll bars in line with the zoom and scroll of the model.
  void SyncScrollBars();

 signals:
  // A command ran from the view; the window refreshes what it shows.
  void Acted();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void OnInvalidate(const std::optional<FloatRect>& area);
  // Runs a command of the model; an error it raises is shown, and the view
  // goes on with the state the command left.
  void Act(const std::function<void()>& command);
  void UpdateCursor(QPointF position);

  TMainForm& form_;
  Document& doc_;
  Bitmap32 buffer_;
  ViewPainter painter_;
  int wheel_remainder_ = 0;
  bool syncing_ = false;
};

}  // namespace lumetta
