#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include "core/shell/main_form.h"
#include "ui/binder/form_binder.h"
#include "ui/composition_tab.h"
#include "ui/decoration_tab.h"
#include "ui/effects_tab.h"
#include "ui/image_view/image_view_widget.h"
#include "ui/image_view/main_view_hooks.h"
#include "ui/image_view/view_bar.h"
#include "ui/long_operation.h"
#include "ui/menu_bar_view.h"
#include "ui/qt_services.h"
#include "ui/qt_text.h"
#include "ui/run_command.h"
#include "ui/side_panel.h"

namespace lumetta {

constexpr int kClientWidth = 881;
constexpr int kClientHeight = 650;
constexpr int kStatusFileWidth = 350;
constexpr int kStatusSizeWidth = 200;

namespace {

// The first local file among what is dragged, or an empty string.
QString DraggedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return url.toLocalFile();
  return {};
}

// A widget where a backslash is text the user types.
bool TakesText(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
         qobject_cast<const QPlainTextEdit*>(widget);
}

}  // namespace

MainWindow::MainWindow(TMainForm& form, QWidget* parent) : QMainWindow(parent), form_(form) {
  setWindowTitle(QtText(form.caption));
  setAcceptDrops(true);
  image_view_ = new ImageViewWidget(form.document(), form.view_mouse(), MainViewHooks(form), this);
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
  long_operation_ = std::make_unique<LongOperationIndicator>(statusBar());
  connect(image_view_, &ImageViewWidget::Acted, this, &MainWindow::Refresh);
  connect(&view_bar_->binder(), &FormBinder::Acted, this, &MainWindow::Refresh);
  const RecentFiles& recent = form.recent_files();
  menu_bar_ = new MenuBarView(
      form, form.Menu("MainMenu1"), *this, [this](const std::function<void()>& c) { Act(c); },
      [&recent](const MenuItem& item) {
        for (int i = 0; i < recent.Count(); ++i)
          if (recent.N14.Items()[i] == &item) return recent.Marked(i);
        return false;
      });
  AddLeftPages();
  AddSidePanel();
  form.read_placement = [this](FormPlacement&) { StorePlacement(); };
  if (auto* qt = dynamic_cast<QtServices*>(&form.services()))
    qt->refresh_windows = [this] { Refresh(); };
  // "Exit" closes the model first; the window follows once the event that
  // ran it has returned.
  form.close_listeners.push_back([this](Form&) {
    if (isVisible()) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  });
  // The key reaches the window whichever of its widgets has the focus (a
  // thumbnail grid would take it for a search otherwise).
  qApp->installEventFilter(this);
  Refresh();
}

// The model outlives the window in the tests: it must not call back.
MainWindow::~MainWindow() {
  form_.read_placement = nullptr;
  if (auto* qt = dynamic_cast<QtServices*>(&form_.services())) qt->refresh_windows = nullptr;
}

void MainWindow::AddSidePanel() {
  side_panel_ = new SidePanel(form_, this);
  addDockWidget(form_.side_panel_left ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea,
                side_panel_);
  connect(&side_panel_->binder(), &FormBinder::Acted, this, &MainWindow::Refresh);
}

void MainWindow::Act(const std::function<void()>& command) {
  RunCommand(command, [this](const std::string& text) { form_.services().ShowError(text); });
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
  decoration_tab_ = new DecorationTab(form_, pages_);
  pages_->addTab(decoration_tab_, "Decoration");
  connect(&decoration_tab_->binder(), &FormBinder::Acted, this, &MainWindow::Refresh);
  composition_tab_ = new CompositionTab(form_, pages_);
  pages_->addTab(composition_tab_, "Composition");
  connect(&composition_tab_->binder(), &FormBinder::Acted, this, &MainWindow::Refresh);
  left->setWidget(pages_);
  addDockWidget(Qt::LeftDockWidgetArea, left);
  connect(&effects_tab_->binder(), &FormBinder::Acted, this, &MainWindow::Refresh);
}

// The window never opens larger than the screen's free area, nor where a
// screen that has gone (a second monitor, a smaller display) used to be.
void MainWindow::PlaceInitially() {
  const FormPlacement& placement = form_.placement;
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect();
  QRect bounds(placement.left, placement.top, placement.width, placement.height);
  if (!placement.HasBounds()) bounds = QRect(0, 0, kClientWidth, kClientHeight);
  if (!available.isEmpty()) {
    bounds.setSize(bounds.size().boundedTo(available.size()));
    if (!placement.HasBounds() || !available.contains(bounds))
      bounds.moveCenter(available.center());
  }
  resize(bounds.size());
  move(bounds.topLeft());
  // A maximised or minimised window keeps the bounds it restores to.
  if (placement.State() == WindowState::kMaximized) setWindowState(Qt::WindowMaximized);
  if (placement.State() == WindowState::kMinimized) setWindowState(Qt::WindowMinimized);
}

void MainWindow::StorePlacement() {
  FormPlacement& placement = form_.placement;
  placement.state = static_cast<std::uint8_t>(isMaximized()   ? WindowState::kMaximized
                                              : isMinimized() ? WindowState::kMinimized
                                                              : WindowState::kNormal);
  placement.left = pos().x();
  placement.top = pos().y();
  placement.width = width();
  placement.height = height();
  form_.side_panel_left = dockWidgetArea(side_panel_) == Qt::LeftDockWidgetArea;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (form_.IsShowing()) {
    StorePlacement();
    Act([this] { form_.Close(ModalResult::kClose); });
  }
  if (form_.IsShowing())
    event->ignore();
  else
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

// The file opens once the drop has returned, so that the file manager is not
// held while the question about unsaved changes waits for an answer.
void MainWindow::dropEvent(QDropEvent* event) {
  const QString path = DraggedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  QTimer::singleShot(0, this, [this, file = path.toStdString()] {
    Act([this, &file] { form_.OpenDroppedFile(file); });
  });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == this && type == QEvent::WindowDeactivate &&
      form_.document().before_comparison.comparing)
    Act([this] { form_.SetComparing(false); });
  if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && isActiveWindow()) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() == Qt::Key_Backslash && !TakesText(QApplication::focusWidget())) {
      if (!key->isAutoRepeat())
        Act([this, down = type == QEvent::KeyPress] { form_.SetComparing(down); });
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// "Meadow.jpg – Lumetta" with the desktop's mark while changes are unsaved;
// the program's name alone while the window is empty.
void MainWindow::ShowTitle() {
  const std::string name = form_.TitleName();
  const QString program = QtText(form_.caption);
  setWindowTitle(name.empty() ? program : QtText(name) + QString::fromUtf8("[*] – ") + program);
  setWindowModified(!name.empty() && form_.DocumentModified());
}

void MainWindow::Refresh() {
  // A command that ended the preview (Apply, Cancel) while the key is held
  // ends the comparison too, so that the view does not keep an old picture.
  if (form_.document().before_comparison.comparing) form_.SetComparing(true);
  if (auto* qt = dynamic_cast<QtServices*>(&form_.services())) qt->RefreshShownViews();
  ShowTitle();
  status_file_->setText(QtText(form_.status_panels[0]));
  status_size_->setText(QtText(form_.status_panels[1]));
  view_bar_->binder().Refresh();
  side_panel_->binder().Refresh();
  effects_tab_->binder().Refresh();
  decoration_tab_->binder().Refresh();
  composition_tab_->binder().Refresh();
  image_view_->SyncScrollBars();
}

}  // namespace lumetta
