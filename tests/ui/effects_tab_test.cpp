// The "Effects" tab on Qt's offscreen platform, over the data folder mkdata
// drew: categories, thumbnails, a double-click that previews, and Cancel.
#include "ui/effects_tab.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <sstream>

#include "core/effects/catalog.h"
#include "core/forms/scripted_services.h"
#include "core/shell/application.h"
#include "core/shell/data_folder.h"
#include "testing/pictures.h"
#include "ui/binder/thumbnail_grid.h"
#include "ui/main_window.h"

namespace lumetta {
namespace {

// The QApplication is the test program's own (qt_environment.cpp).
void EnsureApplication() { ASSERT_NE(QApplication::instance(), nullptr); }

// Each test gets a fresh Application started over the resolved data folder, with a 240 x 160
// gradient as the main picture. It also gets a shown MainWindow whose effects tab and thumbnail
// grid "Prev" are looked up once.
struct EffectsTabTest : ::testing::Test {
  void SetUp() override {
    EnsureApplication();
    // Passing std::nullopt leaves the choice of data folder to ResolveDataFolder.
    app = std::make_unique<Application>(services, ResolveDataFolder(std::nullopt));
    app->Start({});
    Bitmap32 picture(240, 160);
    // Red follows x, green y and blue their mean, so every pixel differs and any distortion
    // changes the picture. The largest values, 239, 159 and 199, all fit in a byte.
    for (int y = 0; y < 160; ++y)
      for (int x = 0; x < 240; ++x) picture.Row(y)[x] = MakeColor32(x, y, (x + y) / 2);
    app->main_form().document().ReplaceMainPicture(std::move(picture));
    window = std::make_unique<MainWindow>(app->main_form());
    window->show();
    // Lets the events queued by show run before the tab's widgets are looked up.
    QApplication::processEvents();
    tab = window->effects_tab();
    grid = tab->findChild<QListWidget*>("Prev");
  }

  // Lets the grid fill; true when every thumbnail shows its picture.
  bool ThumbnailsLoaded() {
    // Up to 100 rounds of event processing, since the thumbnails load while events are handled. An
    // empty grid never counts as loaded.
    for (int turn = 0; turn < 100; ++turn) {
      QApplication::processEvents();
      bool all = grid->count() > 0;
      for (int i = 0; i < grid->count(); ++i)
        all = all && grid->item(i)->data(ThumbnailGrid::kLoadedRole).toBool();
      if (all) return true;
    }
    return false;
  }

  void DoubleClick(int row) {
    QWidget* port = grid->viewport();
    const QPointF at = grid->visualItemRect(grid->item(row)).center();
    // The press, release, double-click and release sequence that makes a double-click. Each
    // release carries no held buttons.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
      // The position is in viewport coordinates, and the global position is mapped from it.
      QMouseEvent event(type, at, port->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                        Qt::NoModifier);
      QApplication::sendEvent(port, &event);
    }
  }

  std::ostringstream out;
  ScriptedServices services{out};
  std::unique_ptr<Application> app;
  std::unique_ptr<MainWindow> window;
  EffectsTab* tab = nullptr;
  QListWidget* grid = nullptr;
};

TEST_F(EffectsTabTest, EveryControlOfThePanelHasAWidget) {
  for (const char* name :
       {"EFBox", "Accent", "AcCont", "Thicka", "Prev", "PVIEW", "APP", "Button16", "Colororing",
        "Precig", "ColCol", "CEB", "BridBar", "Light", "LBrid"})
    EXPECT_NE(tab->findChild<QWidget*>(name), nullptr) << name;
}

TEST_F(EffectsTabTest, CategoriesFillTheGridWithTheirThumbnails) {
  auto* category = tab->findChild<QComboBox*>("EFBox");
  for (int c = 0; c < static_cast<int>(kEffectCategories.size()); ++c) {
    category->setCurrentIndex(c);
    emit category->activated(c);
    // Each category's thumbnail count comes from kEffectCategories.
    EXPECT_EQ(grid->count(), kEffectCategories[static_cast<std::size_t>(c)].thumbnails) << c;
    EXPECT_TRUE(ThumbnailsLoaded()) << c;
    // The Light controls show only in the illumination category, and the Colororing controls only
    // in the color category.
    EXPECT_EQ(tab->findChild<QWidget*>("Light")->isVisible(), c == kIlluminationCategory);
    EXPECT_EQ(tab->findChild<QWidget*>("Colororing")->isVisible(), c == kColorCategory);
  }
}

TEST_F(EffectsTabTest, DoubleClickPreviewsAndCancelTakesItBack) {
  auto* category = tab->findChild<QComboBox*>("EFBox");
  category->setCurrentIndex(kDistortionCategory);
  emit category->activated(kDistortionCategory);
  ASSERT_TRUE(ThumbnailsLoaded());
  // Copied before the double-click so the preview and the Cancel can be compared against it.
  const Bitmap32 before = app->main_form().MainPicture();
  DoubleClick(4);  // a swirl
  EXPECT_EQ(app->main_form().effects_panel().Prev.selected, 4);
  EXPECT_FALSE(testing::SamePixels(app->main_form().MainPicture(), before));
  // The preview is applied to the main picture but left pending in the history.
  EXPECT_EQ(app->main_form().history().preview_pending, History::kPreviewPending);
  // Button16 is the panel's Cancel, and it must restore the exact pixels from before the preview.
  tab->findChild<QPushButton*>("Button16")->click();
  EXPECT_TRUE(testing::SamePixels(app->main_form().MainPicture(), before));
  // ScriptedServices writes its messages to `out`, and no "error" may appear there.
  EXPECT_EQ(out.str().find("error"), std::string::npos) << out.str();
}

// Holding the backslash key (its auto-repeat changes nothing) or the
// "Compare" button shows the picture before the preview; letting go shows
// the preview again. The document keeps the preview throughout.
TEST_F(EffectsTabTest, BackslashAndCompareShowThePictureBeforeThePreview) {
  auto* category = tab->findChild<QComboBox*>("EFBox");
  category->setCurrentIndex(kDistortionCategory);
  emit category->activated(kDistortionCategory);
  ASSERT_TRUE(ThumbnailsLoaded());
  const BeforeComparison& compare = app->main_form().document().before_comparison;
  // Sends the backslash key to the grid; `repeat` marks an auto-repeated event.
  const auto key = [this](QEvent::Type type, bool repeat) {
    QKeyEvent event(type, Qt::Key_Backslash, Qt::NoModifier, "\\", repeat);
    QApplication::sendEvent(grid, &event);
  };
  // The keys are sent only once the window is active; the test stops if it is not.
  window->activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(window->isActiveWindow());
  // Before any preview, a backslash press starts no comparison.
  key(QEvent::KeyPress, false);
  EXPECT_FALSE(compare.comparing) << "no preview, nothing to compare";
  key(QEvent::KeyRelease, false);

  DoubleClick(4);
  const Bitmap32 preview = app->main_form().MainPicture();
  // With a preview pending, the press shows the earlier picture. The auto-repeated release and
  // press that follow keep the comparison going, and only the real release ends it.
  key(QEvent::KeyPress, false);
  EXPECT_TRUE(compare.Shown().has_value());
  key(QEvent::KeyRelease, true);
  key(QEvent::KeyPress, true);
  EXPECT_TRUE(compare.comparing);
  key(QEvent::KeyRelease, false);
  EXPECT_FALSE(compare.comparing);

  auto* button = tab->findChild<QPushButton*>("Compare");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Compare");
  const QPointF at(button->width() / 2.0, button->height() / 2.0);
  // The press and release are sent separately rather than as click(), because the comparison lasts
  // from one to the other.
  QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(button, &press);
  EXPECT_TRUE(compare.Shown().has_value());
  // While the earlier picture is shown, the document's main picture is still the preview.
  EXPECT_TRUE(testing::SamePixels(app->main_form().MainPicture(), preview));
  QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(button, &release);
  EXPECT_FALSE(compare.comparing);
  EXPECT_EQ(out.str().find("error"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace lumetta
