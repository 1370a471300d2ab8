/*
 * Shows the full-screen preview for the FullPreviewForm model. The dialog paints black, fits the
 * form's picture into its size and keeps the scaled copy. It forwards Escape, clicks on the
 * picture and closing to the form. Each paint rebuilds the copy when the fitted size differs from
 * the cached one, so a resize or a new show refits lazily.
 */
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/document/full_preview_form.h"
#include "core/document/view_scaler.h"
#include "ui/dialogs/dialog_views.h"

namespace lumetta {
namespace {

// A borderless black screen with the picture fitted into it. The fitted
// picture is drawn once per size with the form's filter and kept while the
// preview shows.
class FullPreviewDialog : public QDialog {
 public:
  FullPreviewDialog(FullPreviewForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowState(Qt::WindowFullScreen);
  }

 protected:
  // The cache is dropped so the first paint after showing refits the picture.
  void showEvent(QShowEvent* event) override {
    fitted_ = QImage();
    QDialog::showEvent(event);
  }
  // Both the image and the pixels it wraps are released while hidden.
  void hideEvent(QHideEvent* event) override {
    fitted_ = QImage();
    fitted_pixels_ = Bitmap32();
    QDialog::hideEvent(event);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (fitted_.size() != FittedSize()) Fit();
    if (!fitted_.isNull()) painter.drawImage(fitted_at_, fitted_);
  }
  void keyPressEvent(QKeyEvent* event) override {
    // Only Escape reaches the form; the base handler is not called, so other keys are dropped.
    if (event->key() == Qt::Key_Escape) form_.KeyDown(kEscapeKey);
  }
  void mousePressEvent(QMouseEvent* event) override {
    // A click on the black border outside the fitted picture does nothing.
    if (QRect(fitted_at_, fitted_.size()).contains(event->position().toPoint()))
      form_.PictureClick();
  }
  // Closing runs through the form with a cancel result instead of the dialog hiding itself.
  void reject() override { form_.Close(ModalResult::kCancel); }

 private:
  QSize FittedSize() const {
    // Recomputes the fit rectangle so paintEvent can compare sizes without scaling anything.
    const Rect r = FitPictureRect(form_.picture.Width(), form_.picture.Height(), width(), height());
    return {r.Width(), r.Height()};
  }
  void Fit() {
    const Rect r = FitPictureRect(form_.picture.Width(), form_.picture.Height(), width(), height());
    fitted_at_ = QPoint(r.left, r.top);
    if (r.Empty()) {
      fitted_ = QImage();
      return;
    }
    fitted_pixels_.SetSize(r.Width(), r.Height());
    ScalerScratch scratch;
    ScaledDraw(form_.picture, fitted_pixels_, fitted_pixels_.BoundsRect(),
               fitted_pixels_.BoundsRect(), scratch);
    fitted_pixels_.ResetAlpha();
    // The QImage wraps fitted_pixels_ without a copy, so it is only valid while those pixels stay
    // as they are; each path that resizes or resets them also replaces or nulls fitted_. Each row
    // takes width * 4 bytes, so 800 pixels wide gives 3200.
    fitted_ = QImage(reinterpret_cast<const uchar*>(fitted_pixels_.Bits()), r.Width(), r.Height(),
                     static_cast<qsizetype>(r.Width()) * 4, QImage::Format_RGB32);
  }

  FullPreviewForm& form_;
  Bitmap32 fitted_pixels_;
  QImage fitted_;
  QPoint fitted_at_;
};

}  // namespace

QDialog* MakeFullPreviewView(Form& form, QWidget* parent) {
  return new FullPreviewDialog(ModelOf<FullPreviewForm>(form), parent);
}

}  // namespace lumetta
