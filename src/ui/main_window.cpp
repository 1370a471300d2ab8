#include "ui/main_window.h"

#include <QDockWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>

#include "core/shell/main_form.h"
#include "ui/effects_tab.h"
#include "ui/image_view/image_view_widget.h"
#include "ui/image_view/view_bar.h"

namespace lumetta {

constexpr int kClientWidth = 881;
constexpr int kClientHeight = 650;
constexpr int kStatusFileWidth = 350;
constexpr int kStatusSizeWidth = 200;

MainWindow::MainWindow(TMainForm& form, QWidget* parent) : QMainWindow(parent), form_(form) {
  setWindowTitle(QString::fromStdString(form.caption));
  image_view_ = new ImageViewWidget(form, this);
  image_view_->setObjectName("ImgView");
  setCentralWidget(image_view_);
  view_bar_ = new ViewBar(form, this);
  addToolBar(view_bar_);
  status_file_ = new QLabel(this);
  status_file_->setMinimumWidth(kStatusFileWidth);
  status_size_ = new QLabel(this);
  status_size_->setMinimumWidth(kStatusSizeWidth);
  statusBar()->addWidget(status_file_);
  statusBar()->addWidget(status_size_);
  connect(image_view_, &ImageViewWidget::Acted, this, &MainWindow::Refresh);
  connect(view_bar_, &ViewBar::Acted, this, &MainWindow::Refresh);
  AddLeftPages();
  Refresh();
}

// The left panel's pages: "Effects", "Decoration", "Composition".
void MainWindow::AddLeftPages() {
  auto* left = new QDockWidget(this);
  left->setObjectName("Panel10");
  left->setFeatures(QDockWidget::NoDockWidgetFeatures);
  left->setTitleBarWidget(new QWidget(left));
  pages_ = new QTabWidget(left);
  pages_->setObjectName("PageControl2");
  effects_tab_ = new EffectsTab(form_, pages_);
  pages_->addTab(effects_tab_, "Effects");
  left->setWidget(pages_);
  addDockWidget(Qt::LeftDockWidgetArea, left);
  connect(effects_tab_, &EffectsTab::Acted, this, &MainWindow::Refresh);
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    form_.FormActivate();
    Refresh();
  }
  return QMainWindow::event(event);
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
  status_file_->setText(QString::fromStdString(form_.status_panels[0]));
  status_size_->setText(QString::fromStdString(form_.status_panels[1]));
  view_bar_->Refresh();
  effects_tab_->Refresh();
  image_view_->SyncScrollBars();
}

}  // namespace lumetta
