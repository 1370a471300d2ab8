#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <functional>
#include <optional>
#include <string>

#include "core/document/view_paint.h"
#include "core/image/bitmap32.h"
#include "core/image/rect.h"
#include "ui/image_view/popup_menu.h"
#include "ui/run_command.h"

namespace lumetta {

class Document;
class ViewMouse;

// What an image view asks of its owner besides the document and its mouse.
struct ImageViewHooks {
  // What is painted around and under the picture.
  std::function<EditorBackground()> background;
  // Shows the text of an error a command raised; the view goes on.
  ErrorSink show_error;
  // A right click at a screen point: shows a menu over `view` whose chosen
  // entry runs through `run`. Absent: no menu.
  std::function<void(QWidget& view, QPoint global_position, const CommandRunner& run)> popup;
  // A key pressed over the view ("Del", "Escape", "Ctrl+Left"); returns
  // whether the model took it. Absent: the view scrolls as usual.
  std::function<bool(const std::string& keys)> key_down;
  // Whole notches of the wheel, positive away from the user. Absent: one
  // notch away zooms out, one towards the user zooms in.
  std::function<void(int notches)> wheel;
};

// The image view: paints a document at its zoom over the owner's background
// through the core's paint path into a buffer the size of the viewport, and
// hands mouse, wheel and keys to the document's mouse and the owner's hooks.
// Only what the document reports as changed is repainted. While a command
// lets the window repaint, the view shows the frame it painted last (the
// command's threads may be writing the pictures) and paints the document
// again once the command has ended. The main window shows its document in
// one; a dialog may show its own document in another.
class ImageViewWidget : public QAbstractScrollArea {
  Q_OBJECT

 public:
  ImageViewWidget(Document& document, ViewMouse& mouse, ImageViewHooks hooks,
                  QWidget* parent = nullptr);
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
  void ShowLastFrame(const QRect& area);
  // The buffer as an image, without a copy.
  QImage Screen() const;
  // Runs a command of the model; an error it raises is shown, and the view
  // goes on with the state the command left.
  void Act(const std::function<void()>& command);
  void UpdateCursor(QPointF position);
  void TurnWheel(int notches);

  Document& doc_;
  ViewMouse& mouse_;
  ImageViewHooks hooks_;
  Bitmap32 buffer_;
  ViewPainter painter_;
  // What was left as it was while a command ran.
  QRegion stale_;
  int wheel_remainder_ = 0;
  bool syncing_ = false;
};

}  // namespace lumetta
