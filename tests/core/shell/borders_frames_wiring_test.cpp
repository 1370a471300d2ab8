// Simple borders, the frames and the borders dialog on the real document and
// history of the main window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/error.h"
#include "core/forms/scripted_services.h"
#include "core/io/picture_files.h"
#include "core/shell/application.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::SamePixels;
using testing::Solid;

constexpr Color32 kPhoto = 0xFF808080, kWood = 0xFF804020, kKey = 0xFFFF00FF;

// A data folder with one keyed frame, one tile, one texture and one pattern.
struct WiredBorders : ::testing::Test {
  static std::string MakeData() {
    const auto data = std::filesystem::temp_directory_path() /
                      ("lumetta-borders-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(data);
    for (const char* folder : {"Original", "Super", "Textures", "Patterns"})
      std::filesystem::create_directories(data / folder);
    Bitmap32 frame = Solid(40, 30, kWood);
    frame.FillRect(5, 5, 35, 25, kKey);
    SavePng(frame, (data / "Original/Keyed.png").string());
    SavePng(Solid(8, 8, kWood), (data / "Super/tile.png").string());
    SavePng(Solid(8, 6, 0xFF00FF00u), (data / "Super/wide.png").string());
    SavePng(Solid(16, 16, 0xFF0000FFu), (data / "Textures/blue.png").string());
    SaveBmp32(Solid(4, 4, 0xFFAA0000u), (data / "Patterns/pat1.bmp").string());
    return data.string();
  }
  void SetUp() override {
    app.Start({});
    doc().ReplaceMainPicture(Solid(200, 100, kPhoto));
  }
  void TearDown() override { std::filesystem::remove_all(data); }
  TMainForm& form() { return app.main_form(); }
  Document& doc() { return form().document(); }
  void Set(const char* name, const std::string& value) {
    form().UserSet(*form().Find(name), value);
  }
  void Click(const char* name) { form().UserClick(*form().Find(name)); }

  std::string data = MakeData();
  std::ostringstream out;
  ScriptedServices services{out};
  Application app{services, data};
};

// 10 % both ways on 200 x 100: 20-pixel borders, 240 x 140; the layers go.
TEST_F(WiredBorders, SimpleBordersFillByTheBackgroundSettingsAndCancelUndoes) {
  BitmapLayer& layer = doc().AddBitmapLayer();
  layer.bitmap = Solid(10, 10, kOpaqueWhite);
  Set("FMode", "1");
  Click("Button20");
  EXPECT_EQ(doc().Layers().Count(), 0);
  ASSERT_EQ(doc().MainPicture().Width(), 240);
  ASSERT_EQ(doc().MainPicture().Height(), 140);
  EXPECT_EQ(doc().MainPicture().Pixel(0, 0), kOpaqueWhite);
  EXPECT_EQ(doc().MainPicture().Pixel(20, 20), kPhoto);
  EXPECT_EQ(form().status_panels[1], "240x140");
  // "Background Settings" OK with a texture reruns the preview at once.
  services.modal_loop = [&](Form& dialog) {
    dialog.UserSet(*dialog.Find("TK"), "on");
    dialog.UserSet(*dialog.Find("RTX"), "Actual Size");
    dialog.UserSelect(*dialog.Find("DAVIS"), 0);
    dialog.UserClick(*dialog.Find("Button1"));
  };
  Click("Button18");
  ASSERT_EQ(doc().MainPicture().Width(), 240);
  EXPECT_EQ(doc().MainPicture().Pixel(0, 0), 0xFF0000FFu);
  Click("Button21");
  EXPECT_TRUE(SamePixels(doc().MainPicture(), Solid(200, 100, kPhoto)));
  EXPECT_EQ(doc().Layers().Count(), 1);
}

// The landscape keyed frame over the landscape photo, stretched over it
// and merged: wood at the edge, the photo through the window.
TEST_F(WiredBorders, OriginalFrameIsLaidOverThePictureAndMerged) {
  Set("FMode", "2");
  ASSERT_EQ(form().decoration_panel().OFrame.items.size(), 1u);
  form().UserDoubleClick(*form().Find("OFrame"), 0);
  EXPECT_EQ(doc().Layers().Count(), 0);
  EXPECT_EQ(doc().MainPicture().Pixel(0, 0), kWood);
  EXPECT_EQ(doc().MainPicture().Pixel(100, 50), kPhoto);
  Click("Button21");
  EXPECT_TRUE(SamePixels(doc().MainPicture(), Solid(200, 100, kPhoto)));
}

TEST_F(WiredBorders, ArtisticFrameGrowsThePictureAndRefusesOddTilesFirst) {
  Set("FMode", "4");
  ASSERT_EQ(form().decoration_panel().ARTOS.items.size(), 2u);
  form().UserDoubleClick(*form().Find("ARTOS"), 0);
  ASSERT_EQ(doc().MainPicture().Width(), 240);
  ASSERT_EQ(doc().MainPicture().Height(), 140);
  EXPECT_EQ(doc().MainPicture().Pixel(0, 0), kWood);
  EXPECT_EQ(doc().MainPicture().Pixel(120, 70), kPhoto);
  // The 8 x 6 tile is refused before the last preview is taken back.
  const Bitmap32 framed = doc().MainPicture();
  EXPECT_THROW(form().UserDoubleClick(*form().Find("ARTOS"), 1), Error);
  EXPECT_TRUE(SamePixels(doc().MainPicture(), framed));
  Click("Button21");
  EXPECT_TRUE(SamePixels(doc().MainPicture(), Solid(200, 100, kPhoto)));
}

// "Добавить границы" on a layer shown at full size: the bitmap grows by 2 x 20,
// the location by as many picture units from its left and top; previews
// start from the layer as it was; OK keeps one border undoably, Cancel none.
TEST_F(WiredBorders, TheBordersDialogGrowsTheLayerFromTheSameStart) {
  BitmapLayer& layer = doc().AddBitmapLayer();
  layer.bitmap = Solid(50, 40, kPhoto);
  layer.location = {10, 10, 60, 50};
  doc().SelectLayer(&layer);
  for (const char* close : {"Button2", "Button1"}) {
    services.modal_loop = [&](Form& dialog) {
      EXPECT_EQ(dialog.Find("ListView1")->control->ValueText(), "0");
      dialog.UserClick(*dialog.Find("Button3"));
      dialog.UserSet(*dialog.Find("Wd"), "2");
      EXPECT_EQ(dialog.Find("Cont")->control->ValueText(), "1");
      dialog.UserSet(*dialog.Find("Wd"), "20");
      dialog.UserSet(*dialog.Find("CheckBox1"), "on");
      dialog.UserClick(*dialog.Find("Button3"));
      dialog.UserClick(*dialog.Find(close));
    };
    Click("LayerPopup>Границы и контур>Добавить границы");
  }
  BitmapLayer* l = doc().SelectedBitmapLayer();
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->bitmap.Width(), 90);
  ASSERT_EQ(l->bitmap.Height(), 80);
  EXPECT_EQ(l->location, (FloatRect{10, 10, 100, 90}));
  EXPECT_EQ(l->bitmap.Pixel(0, 0), 0xFFAA0000u);     // the pattern
  EXPECT_EQ(l->bitmap.Pixel(19, 20), kOpaqueWhite);  // the contour, one pixel
  EXPECT_EQ(l->bitmap.Pixel(20, 20), kPhoto);
  form().N17Click();
  EXPECT_TRUE(SamePixels(doc().SelectedBitmapLayer()->bitmap, Solid(50, 40, kPhoto)));
  EXPECT_EQ(doc().SelectedBitmapLayer()->location, (FloatRect{10, 10, 60, 50}));
}

TEST_F(WiredBorders, TheCompositionBackgroundControlsStartAsTheWindowSays) {
  EXPECT_EQ(form().Find("SK")->control->ValueText(), "on");
  EXPECT_TRUE(form().Find("Col")->control->enabled);
  EXPECT_FALSE(form().Find("Button10")->control->enabled);
  EXPECT_FALSE(form().Find("GradType")->control->enabled);
  EXPECT_EQ(form().Find("GC2")->control->ValueText(), "#FF0080");
}

}  // namespace
}  // namespace lumetta
