// The main window over the main form: every registered control has its
// widget or action, and a picture goes in and out through the real commands.
#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QThread>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/error.h"
#include "core/image/progress.h"
#include "core/io/picture_files.h"
#include "core/shell/application.h"
#include "core/shell/settings_files.h"
#include "core/shell/settings_store.h"
#include "ui/long_operation.h"
#include "ui/qt_services.h"
#include "ui/side_panel.h"

namespace lumetta {
namespace {

namespace fs = std::filesystem;

// Real Qt services whose dialogs answer from the test instead of a person.
class AnsweringServices : public QtServices {
 public:
  // Each dialog takes one answer from the front of its queue; an empty queue stands for the person
  // cancelling, or answering No when asked.
  std::deque<std::string> open_answers;
  std::deque<FileChoice> save_answers;
  std::deque<Answer> asks;
  std::vector<std::string> errors;

  Answer AskYesNoCancel(const std::string&) override {
    const Answer a = asks.empty() ? Answer::kNo : asks.front();
    if (!asks.empty()) asks.pop_front();
    return a;
  }
  // Errors are recorded instead of shown, so a test can read them.
  void ShowError(const std::string& text) override { errors.push_back(text); }
  std::optional<FileChoice> ChooseOpenFile(const FileDialogRequest& request) override {
    if (open_answers.empty()) return std::nullopt;
    // The file comes from the test, the filter index from the request as offered.
    FileChoice c{open_answers.front(), request.filter_index};
    open_answers.pop_front();
    return c;
  }
  std::optional<FileChoice> ChooseSaveFile(const FileDialogRequest&) override {
    if (save_answers.empty()) return std::nullopt;
    // A save answer carries its own filter index, which picks the extension.
    FileChoice c = save_answers.front();
    save_answers.pop_front();
    return c;
  }
};

struct MainWindowTest : ::testing::Test {
  void SetUp() override {
    ASSERT_NE(QApplication::instance(), nullptr);
    // The process id keeps the folder apart from other runs, and it is wiped first so nothing from
    // an earlier run is read.
    folder = fs::temp_directory_path() / ("lumetta-window-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "settings");
    ::setenv("LUMETTA_SETTINGS", (folder / "settings").c_str(), 1);
    app = std::make_unique<Application>(services, folder.string());
    window = std::make_unique<MainWindow>(app->main_form());
    services.SetMainWindow(window.get());
    window->PlaceInitially();
    window->show();
    app->Start({});
    QApplication::processEvents();
  }
  void TearDown() override {
    // The window goes first, since it holds the main form that app owns.
    window.reset();
    app.reset();
    ::unsetenv("LUMETTA_SETTINGS");
    fs::remove_all(folder);
  }
  QAction* Action(const char* name) { return window->findChild<QAction*>(name); }
  QString StatusText(int panel) {
    const QList<QLabel*> labels = window->statusBar()->findChildren<QLabel*>();
    // A panel number past the last label gives an empty string rather than touching a null label.
    return labels.value(panel) ? labels.value(panel)->text() : QString();
  }

  fs::path folder;
  AnsweringServices services;
  std::unique_ptr<Application> app;
  std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, EveryRegisteredControlHasItsWidgetOrAction) {
  // Each entry's name must find some object, widget or action, under the window.
  for (const Form::Entry& entry : app->main_form().Entries())
    EXPECT_NE(window->findChild<QObject*>(QString::fromStdString(entry.name)), nullptr)
        << entry.name;
  const QList<QAction*> menus = window->menuBar()->actions();
  QStringList visible;
  for (const QAction* menu : menus)
    if (menu->isVisible()) visible << menu->text();
  // Exactly these five menus are visible, in this order.
  EXPECT_EQ(visible, (QStringList{"File", "Edit", "Image", "View", "Help"}));
  auto* pages = window->findChild<QTabWidget*>("PageControl2");
  ASSERT_NE(pages, nullptr);
  ASSERT_EQ(pages->count(), 3);
  EXPECT_EQ(pages->tabText(1), "Decoration");
  EXPECT_EQ(pages->tabText(2), "Composition");
}

TEST_F(MainWindowTest, HiddenEntriesKeepTheirShortcuts) {
  // These entries are hidden from the menus, yet their actions exist and keep their shortcuts.
  ASSERT_NE(Action("N17"), nullptr);
  EXPECT_EQ(Action("N17")->shortcut(), QKeySequence("Ctrl+Z"));
  EXPECT_EQ(Action("mnClone")->shortcut(), QKeySequence("Ctrl+D"));
  EXPECT_EQ(Action("N5")->shortcut(), QKeySequence("F10"));
}

TEST_F(MainWindowTest, OpensAndSavesThroughTheCommands) {
  const std::string photo = (folder / "photo.bmp").string();
  Bitmap32 picture(30, 20);
  picture.Clear(0xFF406080u);
  // Written first so that the open command reads a real file.
  SaveBmp32(picture, photo);
  services.open_answers.push_back(photo);
  Action("mnFileOpen")->trigger();
  EXPECT_EQ(app->main_form().MainPicture().Width(), 30);
  // Status panel 0 shows the path and panel 1 the size as width x height.
  EXPECT_EQ(StatusText(0).toStdString(), photo);
  EXPECT_EQ(StatusText(1), "30x20");
  EXPECT_FALSE(window->side_panel()->isVisible());

  const std::string saved = (folder / "saved").string();
  // The name has no extension; with filter index 1 the command writes saved.bmp, which is read
  // back below.
  services.save_answers.push_back({saved, 1});
  Action("N3")->trigger();
  // The message after << is built only when the check fails, so front() is never reached on an
  // empty list.
  EXPECT_TRUE(services.errors.empty()) << services.errors.front();
  const Bitmap32 read = LoadFromFile(saved + ".bmp");
  EXPECT_EQ(read.Width(), 30);
  // A pixel with the filled colour shows the file holds the picture, not just its size.
  EXPECT_EQ(read.Row(5)[5], 0xFF406080u);
}

// The title names the document as desktop programs do, with the mark of
// unsaved changes; the model's caption stays the program's name.
TEST_F(MainWindowTest, TitleNamesTheDocumentAndItsUnsavedChanges) {
  EXPECT_EQ(window->windowTitle(), "Lumetta");
  const std::string photo = (folder / "photo.bmp").string();
  SaveBmp32(Bitmap32(6, 4), photo);
  services.open_answers.push_back(photo);
  Action("mnFileOpen")->trigger();
  // "[*]" is Qt's place for the modified mark, shown only while isWindowModified is true.
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("photo.bmp[*] – Lumetta"));
  EXPECT_FALSE(window->isWindowModified());
  // Act runs the change and then brings the window up to date, so the title follows the document.
  window->Act([&] { app->main_form().document().Changed(); });
  EXPECT_TRUE(window->isWindowModified());
  EXPECT_EQ(app->main_form().caption, "Lumetta");
  window->Act([&] { app->main_form().NewCanvas(5, 5, 0xFFFFFFFFu); });
  window->Act([&] {
    app->main_form().open_file_name.clear();
    app->main_form().save_file_name.clear();
  });
  // A new canvas with neither file name set falls back to the untitled name.
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Новый проект[*] – Lumetta"));
}

TEST_F(MainWindowTest, CancelKeepsTheWindowOpen) {
  app->main_form().document().ReplaceMainPicture(Bitmap32(4, 4));
  // A picture is put in first so that closing asks; the first answer, Cancel, refuses the close.
  services.asks.push_back(Answer::kCancel);
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(app->main_form().IsShowing());
  // No then closes without saving, and closing writes the form's settings file.
  services.asks.push_back(Answer::kNo);
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(fs::exists(folder / "settings" / "CForm.atp"));
}

// "Exit" closes the model before the window: the placement written is the
// window's as it is then, not as it was read at start-up.
TEST_F(MainWindowTest, ExitWritesThePlacementOfTheWindowAsItIsNow) {
  // Moved and resized after start-up, so the geometry differs from the placement read then.
  window->move(40, 30);
  window->resize(700, 520);
  QApplication::processEvents();
  Action("N5")->trigger();
  QApplication::processEvents();
  // Reads the placement back from the settings folder the fixture set up.
  const FormPlacement written =
      LoadFormPlacement(SettingsStore((folder / "settings").string(), ""));
  EXPECT_EQ(written.width, window->width());
  EXPECT_EQ(written.height, window->height());
  EXPECT_EQ(written.left, window->pos().x());
  // The resize took effect, so the width matches what was asked and not only the window's own.
  EXPECT_EQ(written.width, 700);
}

// A placement saved on a larger or another screen still opens the window
// whole on this one.
TEST_F(MainWindowTest, OpensInsideTheScreenWhateverThePlacementSaved) {
  FormPlacement& placement = app->main_form().placement;
  // Far off and larger than any screen here.
  placement.left = 5000;
  placement.top = 4000;
  placement.width = 3000;
  placement.height = 2500;
  // Placed again, now from the saved placement in the form.
  window->PlaceInitially();
  QApplication::processEvents();
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  // On failure the message prints position, size and the screen's free area.
  EXPECT_TRUE(available.contains(QRect(window->pos(), window->size())))
      << window->pos().x() << "," << window->pos().y() << " " << window->width() << "x"
      << window->height() << " on " << available.width() << "x" << available.height();
}

// A command that reports progress for longer than the delay shows the bar
// and the wait cursor while it works, and both go when it ends, also by an
// error; a quick one shows nothing.
TEST_F(MainWindowTest, LongCommandShowsItsProgressAndAWaitCursor) {
  auto* bar = window->statusBar()->findChild<QProgressBar*>("LongOperationProgress");
  ASSERT_NE(bar, nullptr);
  // What the command saw while it ran; afterwards the bar and cursor are gone, so they must be
  // read from inside.
  struct Seen {
    bool bar = false;
    bool wait_cursor = false;
    int value = 0;
  };
  // Reports rows rows through RowProgress, sleeping sleep_ms after each, then records the bar and
  // cursor at its end.
  const auto command = [bar](int rows, int sleep_ms, Seen& seen) {
    RowProgress progress(0, rows);
    for (int y = 0; y < rows; ++y) {
      progress.Row(y);
      QThread::msleep(static_cast<unsigned long>(sleep_ms));
    }
    seen.bar = bar->isVisible();
    const QCursor* cursor = QApplication::overrideCursor();
    seen.wait_cursor = cursor && cursor->shape() == Qt::WaitCursor;
    seen.value = bar->value();
  };
  // At 10 ms a row, delay_rows rows take about the indicator's delay.
  const int delay_rows = LongOperationIndicator::kDelayMs / 10;

  Seen quick;
  // Four times those rows with no sleep end well before the delay, so nothing shows.
  window->Act([&] { command(4 * delay_rows, 0, quick); });
  EXPECT_FALSE(quick.bar);
  EXPECT_FALSE(quick.wait_cursor);

  // A command asked for while the slow one repaints the window runs after it.
  bool working = false;
  std::optional<bool> second_ran_while_working;
  // Queued before the slow command starts, so it can run only when events are processed; it must
  // run, and with working already false, after the slow one.
  QMetaObject::invokeMethod(
      qApp, [&] { window->Act([&] { second_ran_while_working = working; }); },
      Qt::QueuedConnection);
  Seen slow;
  window->Act([&] {
    working = true;
    // Twice the delay's rows at 10 ms each run for about twice the delay, long enough for the bar
    // to show.
    command(2 * delay_rows, 10, slow);
    working = false;
  });
  // Lets the queued command run if it has not yet.
  QApplication::processEvents();
  EXPECT_EQ(second_ran_while_working, std::optional<bool>(false));
  EXPECT_TRUE(slow.bar);
  EXPECT_TRUE(slow.wait_cursor);
  // By the last row the bar is past a third of its range.
  EXPECT_GT(slow.value, bar->maximum() / 3);
  EXPECT_FALSE(bar->isVisible());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  Seen failed;
  window->Act([&] {
    command(2 * delay_rows, 10, failed);
    // The throw comes after the progress, so the bar showed and must still be taken down.
    throw Error("The effect stopped.");
  });
  EXPECT_TRUE(failed.bar);
  EXPECT_FALSE(bar->isVisible());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ASSERT_EQ(services.errors.size(), 1u);
  // The error reaches the services once, as its bare text.
  EXPECT_EQ(services.errors[0], "The effect stopped.");
}

}  // namespace
}  // namespace lumetta
