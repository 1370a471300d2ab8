#include "ui/main_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>

#include "core/shell/main_form.h"
#include "ui/picture_widget.h"

namespace lumetta {

constexpr int kClientWidth = 881;
constexpr int kClientHeight = 650;

MainWindow::MainWindow(TMainForm& form, QWidget* parent) : QMainWindow(parent), form_(form) {
  setWindowTitle(QString::fromStdString(form.caption));
  auto* scroll = new QScrollArea(this);
  scroll->setAlignment(Qt::AlignCenter);
  scroll->setWidgetResizable(true);
  picture_ = new PictureWidget(form.MainPicture(), scroll);
  scroll->setWidget(picture_);
  setCentralWidget(scroll);
}

void MainWindow::PlaceInitially() {
  resize(kClientWidth, kClientHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

void MainWindow::Refresh() {
  setWindowTitle(QString::fromStdString(form_.caption));
  picture_->setMinimumSize(picture_->sizeHint());
  picture_->update();
}

}  // namespace lumetta
