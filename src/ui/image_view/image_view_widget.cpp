/*
 * Implements the image view. The document reports changed areas through on_invalidate, which
 * become viewport updates, and each paint event runs the core painter into buffer_ and copies the
 * result to the screen. The scroll bars mirror the document's view geometry, and moves of the bars
 * go back to the document unless SyncScrollBars is setting them. Mouse, wheel, key and menu input
 * go to the view mouse or the hooks, mostly through Act. While a command lets the window repaint,
 * paints show the last frame and collect the region in stale_, which is repainted once the command
 * ends.
 */
#include "ui/image_view/image_view_widget.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>
#include <utility>

#include "core/document/rubber_band.h"
#include "core/document/view_mouse.h"
#include "core/document/view_paint.h"
#include "core/document/zoom.h"
#include "ui/run_command.h"

namespace lumetta {
namespace {

// The band's handles reach past the layer's own rectangle.
constexpr int kRepaintMargin = kBandHandleHalfSize + 2;
// One notch of a standard wheel in angleDelta units.
constexpr int kWheelNotch = 120;

PointF ToPoint(QPointF p) { return {p.x(), p.y()}; }

Modifiers ToModifiers(Qt::KeyboardModifiers m) {
  return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier),
          m.testFlag(Qt::AltModifier)};
}

// Every button other than right or middle counts as left.
MouseButton ToButton(Qt::MouseButton b) {
  if (b == Qt::RightButton) return MouseButton::kRight;
  if (b == Qt::MiddleButton) return MouseButton::kMiddle;
  return MouseButton::kLeft;
}

// The cursor over each part of the rubber band.
constexpr std::pair<DragState, Qt::CursorShape> kBandCursors[] = {
    {DragState::kMove, Qt::SizeAllCursor},          {DragState::kLeft, Qt::SizeHorCursor},
    {DragState::kRight, Qt::SizeHorCursor},         {DragState::kTop, Qt::SizeVerCursor},
    {DragState::kBottom, Qt::SizeVerCursor},        {DragState::kTopLeft, Qt::SizeFDiagCursor},
    {DragState::kBottomRight, Qt::SizeFDiagCursor}, {DragState::kTopRight, Qt::SizeBDiagCursor},
    {DragState::kBottomLeft, Qt::SizeBDiagCursor},
};

// A state missing from the table, such as no part of the band under the point, gets the arrow.
Qt::CursorShape CursorFor(DragState state) {
  for (const auto& [part, cursor] : kBandCursors)
    if (part == state) return cursor;
  return Qt::ArrowCursor;
}

// The buffer's alpha is the document's, which the screen must not see.
void MakeOpaque(Bitmap32& buffer, const Rect& area) {
  // Rect's right and bottom are exclusive, so the loops stop one short of them.
  for (int y = area.top; y < area.bottom; ++y) {
    Color32* row = buffer.Row(y);
    // Only the alpha byte is forced to 0xFF; the color bytes stay.
    for (int x = area.left; x < area.right; ++x) row[x] |= 0xFF000000u;
  }
}

// The scripts' names for the keys the models take.
std::string KeyText(const QKeyEvent& event) {
  // PortableText gives names such as "Ctrl+Left"; only "Esc" is renamed to the scripts' "Escape".
  const QString text = QKeySequence(event.keyCombination()).toString(QKeySequence::PortableText);
  return text == "Esc" ? std::string("Escape") : text.toStdString();
}

}  // namespace

ImageViewWidget::ImageViewWidget(Document& document, ViewMouse& mouse, ImageViewHooks hooks,
                                 QWidget* parent)
    : QAbstractScrollArea(parent), doc_(document), mouse_(mouse), hooks_(std::move(hooks)) {
  // Each paint covers its whole rectangle, so Qt need not clear it first; mouse tracking delivers
  // moves without a pressed button for the cursor and color hover.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::NoFrame);
  // The destructor clears this callback so the document never calls into a destroyed view.
  doc_.on_invalidate = [this](const std::optional<FloatRect>& area) { OnInvalidate(area); };
}

ImageViewWidget::~ImageViewWidget() { doc_.on_invalidate = nullptr; }

void ImageViewWidget::Act(const std::function<void()>& command) {
  RunCommand(command, hooks_.show_error);
  emit Acted();
}

void ImageViewWidget::SyncScrollBars() {
  // Setting range or value can make the scroll area call scrollContentsBy; syncing_ keeps those
  // values from being written back to the document halfway through.
  syncing_ = true;
  const ViewGeometry& view = doc_.View();
  horizontalScrollBar()->setRange(0, view.MaxScrollX());
  horizontalScrollBar()->setPageStep(view.ClientWidth());
  horizontalScrollBar()->setSingleStep(16);
  horizontalScrollBar()->setValue(view.ScrollX());
  verticalScrollBar()->setRange(0, view.MaxScrollY());
  verticalScrollBar()->setPageStep(view.ClientHeight());
  verticalScrollBar()->setSingleStep(16);
  verticalScrollBar()->setValue(view.ScrollY());
  syncing_ = false;
}

// A picture area is repainted with the band's margin; no area means
// everything (zoom, scroll, a new picture).
void ImageViewWidget::OnInvalidate(const std::optional<FloatRect>& area) {
  // No area may mean the zoom or scroll changed, so the bars are synced before the full repaint.
  if (!area) {
    SyncScrollBars();
    viewport()->update();
    return;
  }
  // min/max handle a mapping that flips the rectangle, and floor/ceil round outward; for example
  // 10.4..20.6 with margin m becomes 10 - m .. 21 + m.
  const FloatRect r = doc_.View().Mapping().RectToControl(*area);
  const int left = static_cast<int>(std::floor(std::min(r.left, r.right))) - kRepaintMargin;
  const int top = static_cast<int>(std::floor(std::min(r.top, r.bottom))) - kRepaintMargin;
  const int right = static_cast<int>(std::ceil(std::max(r.left, r.right))) + kRepaintMargin;
  const int bottom = static_cast<int>(std::ceil(std::max(r.top, r.bottom))) + kRepaintMargin;
  // QRect built from two points includes the bottom-right point; the result is clipped to the
  // viewport so off-screen areas are skipped.
  const QRect dirty = QRect(QPoint(left, top), QPoint(right, bottom)) & viewport()->rect();
  if (!dirty.isEmpty()) viewport()->update(dirty);
}

void ImageViewWidget::paintEvent(QPaintEvent* event) {
  // The document may be mid-change while a command lets the window repaint, so the last painted
  // frame is shown instead.
  if (RepaintingInsideCommand()) {
    ShowLastFrame(event->rect() & viewport()->rect());
    return;
  }
  const QSize size = viewport()->size();
  if (buffer_.Width() != size.width() || buffer_.Height() != size.height())
    buffer_.SetSize(size.width(), size.height());
  const QRect r = event->rect() & viewport()->rect();
  if (r.isEmpty() || buffer_.Empty()) return;
  // QRect's right() and bottom() are inclusive while Rect's are exclusive; QRect(0, 0, 100, 50)
  // has right() 99 and gives area 0..100 by 0..50.
  const Rect area{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
  // Without a background hook a default EditorBackground is used.
  painter_.Paint(doc_, hooks_.background ? hooks_.background() : EditorBackground{}, buffer_, area);
  MakeOpaque(buffer_, area);
  QPainter screen_painter(viewport());
  screen_painter.drawImage(r.topLeft(), Screen(), r);
}

QImage ImageViewWidget::Screen() const {
  return QImage(reinterpret_cast<const uchar*>(buffer_.Bits()), buffer_.Width(), buffer_.Height(),
                static_cast<qsizetype>(buffer_.Width()) * 4, QImage::Format_RGB32);
}

// The buffer still holds the last frame painted; what it does not cover (the
// view grew meanwhile) shows the window's color until the command ends.
void ImageViewWidget::ShowLastFrame(const QRect& r) {
  if (r.isEmpty()) return;
  QPainter screen_painter(viewport());
  // The part of the request the buffer still covers.
  const QRect kept = r & QRect(0, 0, buffer_.Width(), buffer_.Height());
  if (!kept.isEmpty()) screen_painter.drawImage(kept.topLeft(), Screen(), kept);
  for (const QRect& rest : QRegion(r).subtracted(kept))
    screen_painter.fillRect(rest, palette().window());
  // Only the first stale paint during a command schedules the repaint, so one update covers
  // everything gathered in stale_; the QPointer lets the callback skip a view destroyed before the
  // command ends.
  if (stale_.isEmpty()) {
    WhenCommandEnds([view = QPointer<ImageViewWidget>(this)] {
      if (!view) return;
      view->viewport()->update(view->stale_);
      view->stale_ = QRegion();
    });
  }
  stale_ += r;
}

void ImageViewWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The document learns the new client size before the bars are synced, since their page steps are
  // read back from it.
  doc_.SetClientSize(viewport()->width(), viewport()->height());
  SyncScrollBars();
}

// dx and dy are ignored; the document takes the absolute bar values.
void ImageViewWidget::scrollContentsBy(int, int) {
  if (syncing_) return;
  doc_.ScrollTo(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void ImageViewWidget::mousePressEvent(QMouseEvent* event) {
  const PointF point = ToPoint(event->position());
  const MouseButton button = ToButton(event->button());
  const Modifiers modifiers = ToModifiers(event->modifiers());
  // Act runs the command before it returns, so the locals captured by reference are still alive.
  Act([&] { mouse_.MouseDown(button, modifiers, point); });
}

void ImageViewWidget::mouseMoveEvent(QMouseEvent* event) {
  const PointF point = ToPoint(event->position());
  const Modifiers modifiers = ToModifiers(event->modifiers());
  // Without a drag or a color-hover handler, a move only updates the cursor and runs no command.
  if (!mouse_.Dragging() && !mouse_.on_color_hover) {
    UpdateCursor(event->position());
    return;
  }
  Act([&] { mouse_.MouseMove(modifiers, point); });
}

void ImageViewWidget::mouseReleaseEvent(QMouseEvent* event) {
  // Release is not run through Act, so it shows no error and emits no Acted.
  mouse_.MouseUp();
  UpdateCursor(event->position());
}

// A double click runs no command.
void ImageViewWidget::mouseDoubleClickEvent(QMouseEvent*) {}

void ImageViewWidget::UpdateCursor(QPointF position) {
  // While a color is being picked, the cross cursor wins over the band cursors.
  const Qt::CursorShape shape =
      mouse_.picking_color ? Qt::CrossCursor : CursorFor(mouse_.DragStateAt(ToPoint(position)));
  if (viewport()->cursor().shape() != shape) viewport()->setCursor(shape);
}

// High-resolution wheels add up to whole notches.
void ImageViewWidget::wheelEvent(QWheelEvent* event) {
  // Partial deltas carry over: a touchpad sending 40 three times reaches 120, one notch, remainder
  // 0; -300 gives -2 notches (division truncates toward zero) and keeps -60.
  wheel_remainder_ += event->angleDelta().y();
  const int notches = wheel_remainder_ / kWheelNotch;
  wheel_remainder_ -= notches * kWheelNotch;
  if (notches != 0) Act([this, notches] { TurnWheel(notches); });
  event->accept();
}

void ImageViewWidget::TurnWheel(int notches) {
  // A wheel hook replaces the default zoom entirely.
  if (hooks_.wheel) return hooks_.wheel(notches);
  // At most one of the two loops runs: positive notches step up, negative ones step down.
  for (int n = 0; n < notches; ++n) ImgViewMouseWheelUp(doc_);
  for (int n = 0; n > notches; --n) ImgViewMouseWheelDown(doc_);
}

void ImageViewWidget::keyPressEvent(QKeyEvent* event) {
  bool taken = false;
  if (hooks_.key_down) Act([&] { taken = hooks_.key_down(KeyText(*event)); });
  // A key the hook does not take, or any key when there is no hook, goes to the scroll area's own
  // handling.
  if (!taken) QAbstractScrollArea::keyPressEvent(event);
}

void ImageViewWidget::contextMenuEvent(QContextMenuEvent* event) {
  // Menu commands run through Act, so their errors are shown and Acted follows.
  if (hooks_.popup)
    hooks_.popup(*this, event->globalPos(),
                 [this](const std::function<void()>& command) { Act(command); });
}

}  // namespace lumetta
