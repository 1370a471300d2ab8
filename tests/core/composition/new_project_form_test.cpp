// "Новый проект": presets, units, orientation, memory size and the page
// preview, as the dialog shows them.
#include "core/composition/new_project_form.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/error.h"
#include "core/forms/scripted_services.h"

namespace lumetta {
namespace {

// Each test gets one dialog over scripted services that write to out. Members are built in
// declaration order, so out must come before services and services before dialog. The helpers find
// a control by its name and act on it the way the user would.
struct NewProjectTest : ::testing::Test {
  void Set(const char* name, const std::string& value) {
    dialog.UserSet(*dialog.Find(name), value);
  }
  void Click(const char* name) { dialog.UserClick(*dialog.Find(name)); }
  std::string Value(const char* name) { return dialog.Find(name)->control->ValueText(); }

  std::ostringstream out;
  ScriptedServices services{out};
  TTemplates dialog{services};
};

TEST_F(NewProjectTest, StartsAt800By600InPixelsLandscape) {
  EXPECT_EQ(dialog.PictureWidth(), 800);
  EXPECT_EQ(dialog.PictureHeight(), 600);
  EXPECT_EQ(dialog.Label3.caption, "Точек");
  // 800 × 600 pixels × 4 bytes / 1024 = 1875 kilobytes.
  EXPECT_EQ(dialog.Label7.caption, "1875");
  EXPECT_TRUE(dialog.Alba.checked);
  EXPECT_FALSE(dialog.Book.checked);
}

// Print formats in millimetres at the resolution; screen formats in pixels.
TEST_F(NewProjectTest, PresetsGiveTheirSizeInTheUnit) {
  // The box fields give what Edit1 and Edit2 show in the chosen unit; width and height are always
  // pixels.
  struct Case {
    const char* resolution;
    const char* preset;
    int width, height;
    double box_width, box_height;
    const char* unit;
    const char* kilobytes;
  };
  const Case cases[] = {
      {"72", "Лист A4 (210 x 297 мм)", 842, 595, 297, 210, "Миллиметров", "1957"},
      {"300", "Лист A4 (210 x 297 мм)", 3508, 2480, 297, 210, "Миллиметров", "33984"},
      {"72", "800 x 600", 800, 600, 800, 600, "Точек", "1875"},
      {"72", "Фото 9 x 13 см ", 369, 255, 130, 90, "Миллиметров", "368"},
      // A millimetre format past the switching ones keeps the pixel unit.
      {"72", "Квадрат 12 x 12 см", 340, 340, 340, 340, "Точек", "452"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.preset) + " at " + c.resolution);
    // A fresh dialog per case, so nothing carries over from the previous one. The resolution is
    // set before the preset, so the preset is converted at that resolution.
    TTemplates fresh{services};
    fresh.UserSet(*fresh.Find("Edit3"), c.resolution);
    fresh.UserSet(*fresh.Find("Shabl"), c.preset);
    EXPECT_EQ(fresh.PictureWidth(), c.width);
    EXPECT_EQ(fresh.PictureHeight(), c.height);
    EXPECT_EQ(fresh.Edit1.value, c.box_width);
    EXPECT_EQ(fresh.Edit2.value, c.box_height);
    EXPECT_EQ(fresh.Label3.caption, c.unit);
    EXPECT_EQ(fresh.Label7.caption, c.kilobytes);
  }
}

TEST_F(NewProjectTest, ResolutionScalesMillimetresOnly) {
  Set("Shabl", "Лист A4 (210 x 297 мм)");
  Set("Edit3", "144");
  EXPECT_EQ(dialog.PictureWidth(), 1684);    // 297 / 25.4 * 144 = 1683.8
  EXPECT_EQ(dialog.PictureHeight(), 1191);   // 210 / 25.4 * 144 = 1190.6
  EXPECT_EQ(dialog.Label7.caption, "7835");  // 1684 * 1191 * 4 / 1024 = 7834.5

  // After the switch to pixels the boxes hold the converted pixel size, and changing the
  // resolution no longer changes it.
  Set("CEP", "Точек");
  EXPECT_EQ(dialog.Edit1.value, 1684);
  Set("Edit3", "72");
  EXPECT_EQ(dialog.PictureWidth(), 1684);
  EXPECT_EQ(dialog.PictureHeight(), 1191);
}

TEST_F(NewProjectTest, OrientationFollowsTheBoxesAfterTheTimer) {
  Set("Edit1", "600");
  Set("Edit2", "800");
  EXPECT_TRUE(dialog.Alba.checked);  // not before the pause in typing
  // Runs the pending typing timer; only then do orientation and picture size follow the boxes.
  services.FireTimers();
  EXPECT_TRUE(dialog.Book.checked);
  EXPECT_FALSE(dialog.Alba.checked);
  EXPECT_EQ(dialog.PictureWidth(), 600);

  // The click exchanges the boxes at once, but the picture size is only updated when the timer
  // fires.
  Click("Alba");
  EXPECT_EQ(dialog.Edit1.value, 800);
  EXPECT_EQ(dialog.Edit2.value, 600);
  services.FireTimers();
  EXPECT_EQ(dialog.PictureWidth(), 800);
  EXPECT_EQ(dialog.PictureHeight(), 600);
  EXPECT_TRUE(dialog.Alba.checked);

  Click("Alba");  // already landscape: nothing to exchange
  EXPECT_EQ(dialog.Edit1.value, 800);

  // A square size counts as landscape.
  Set("Edit1", "500");
  Set("Edit2", "500");
  services.FireTimers();
  EXPECT_TRUE(dialog.Alba.checked);
  EXPECT_FALSE(dialog.Book.checked);
}

TEST_F(NewProjectTest, MemorySizeHoldsTheLargestMillimetreSize) {
  // The kilobyte count here is above 2^32, so the size and caption must not go through 32-bit
  // arithmetic.
  Set("CEP", "Миллиметров");
  Set("Edit3", "1600");
  Set("Edit1", "32000");
  Set("Edit2", "32000");
  // round(32000 / 25.4 * 1600) = 2015748; 2015748^2 * 4 / 1024.
  EXPECT_EQ(dialog.Label7.caption, "15872031248");
  EXPECT_EQ(TTemplates::MemoryKilobytes(2015748, 2015748), 15872031248);
}

// OK reads the boxes even when the timer has not run yet, and refuses a size
// no picture can have.
TEST_F(NewProjectTest, OkTakesTheBoxesAndRefusesAbsurdSizes) {
  // The dialog has to be shown first: OK is checked by whether it hides.
  dialog.Shown();
  Set("CEP", "Миллиметров");
  Set("Edit1", "100");
  Set("Edit2", "50");
  Click("Создать проект");
  EXPECT_FALSE(dialog.IsShowing());
  EXPECT_EQ(dialog.PictureWidth(), 283);   // 100 / 25.4 * 72 = 283.46
  EXPECT_EQ(dialog.PictureHeight(), 142);  // 141.7

  dialog.Shown();
  // Edit2 keeps 50 mm from above; 32000 mm at 1600 dots per inch is over two million pixels wide,
  // so OK throws and the dialog stays open.
  Set("Edit3", "1600");
  Set("Edit1", "32000");
  EXPECT_THROW(Click("Создать проект"), Error);
  EXPECT_TRUE(dialog.IsShowing());
}

TEST_F(NewProjectTest, PageKeepsTheBoxesProportions) {
  // The wide page is 257 across and 257 × 0.75 = 192.75 → 193 high; left = 344 + (289 − 257) / 2 =
  // 360.
  EXPECT_EQ(dialog.page.left, 360);  // 800 x 600: wide page
  EXPECT_EQ(dialog.page.top, 64);
  EXPECT_EQ(dialog.page.width, 257);
  EXPECT_EQ(dialog.page.height, 193);
  Set("Edit1", "600");
  Set("Edit2", "800");  // r = 0.75: tall page, 270 high, 202.5 wide
  EXPECT_EQ(dialog.page.top, 27);
  EXPECT_EQ(dialog.page.height, 270);
  EXPECT_EQ(dialog.page.width, 202);
  EXPECT_EQ(dialog.page.left, 388);  // (289 - 202) / 2 = 43.5 -> 44, + 344
}

}  // namespace
}  // namespace lumetta
