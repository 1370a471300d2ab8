// "Background Settings", the ready backgrounds and the composition's
// background choice, on a document of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <tuple>

#include "core/composition/album_form.h"
#include "core/composition/backg_form.h"
#include "core/composition/background_panel.h"
#include "core/error.h"
#include "core/forms/scripted_services.h"
#include "core/io/io_fixtures.h"
#include "core/io/picture_files.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::SamePixels;
using testing::Solid;
using testing::TempFolder;

constexpr Color32 kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

constexpr Color32 kGreen = 0xFF00FF00;

// Left half red, right half blue: a stretched copy shows where its tiles fall.
Bitmap32 Halves(int w, int h) {
  Bitmap32 b = Solid(w, h, kRed);
  b.FillRect(w / 2, 0, w, h, kBlue);
  return b;
}

// The same over a green bottom half, to show the tiles' height too.
Bitmap32 Quarters(int w, int h) {
  Bitmap32 b = Halves(w, h);
  b.FillRect(0, h / 2, w, h, kGreen);
  return b;
}

struct Backgrounds : ::testing::Test {
  // Before the dialogs, which list their folders when they are made.
  bool MakeData() {
    std::filesystem::create_directories(data.File("Textures"));
    std::filesystem::create_directories(data.File("Cards"));
    SavePng(Quarters(300, 150), data.File("Textures/b-quarters.png"));
    SavePng(Solid(4, 4, kRed), data.File("Textures/A-red.png"));
    SavePng(Halves(40, 20), data.File("Cards/card.png"));
    return true;
  }
  TempFolder data;
  bool made = MakeData();
  std::ostringstream out;
  ScriptedServices services{out};
  Document doc;
  TBackg backg{services, doc, data.Path()};
  TAlbum album{services, doc, data.Path()};
};

TEST_F(Backgrounds, TheDialogStartsAsItsWindowSaysAndEnablesTheCheckedKind) {
  ASSERT_EQ(backg.DAVIS.items.size(), 2u);
  EXPECT_EQ(std::filesystem::path(backg.DAVIS.items[0]).filename(), "A-red.png");
  EXPECT_EQ(backg.RTX.index, 2);
  EXPECT_EQ(backg.GradType.index, 0);
  EXPECT_EQ(backg.GC2.color, 0xFF0000u);
  EXPECT_TRUE(backg.Col.enabled);
  EXPECT_FALSE(backg.Col1.enabled || backg.GradType.enabled || backg.DAVIS.enabled);
  backg.UserSet(*backg.Find("TK"), "on");
  EXPECT_FALSE(backg.SK.checked || backg.Col.enabled);
  EXPECT_TRUE(backg.DAVIS.enabled && backg.RTX.enabled);
}

// The album chooses only on "Apply" (or a double-click); any other close
// gives back the background it opened with.
TEST_F(Backgrounds, TheAlbumKeepsItsChoiceOnlyWhenApplied) {
  const struct {
    const char* how;
    int kept;
  } closes[] = {{"Apply", 0}, {"Cancel", -1}, {"x", -1}, {"dblclick", 0}};
  for (const auto& [how, kept] : closes) {
    SCOPED_TRACE(how);
    album.ThumbView.selected = -1;
    services.modal_loop = [how = std::string(how)](Form& dialog) {
      dialog.UserSelect(*dialog.Find("ThumbView"), 0);
      if (how == "x")
        dialog.Close(ModalResult::kClose);
      else if (how == "dblclick")
        dialog.UserDoubleClick(*dialog.Find("ThumbView"), 0);
      else
        dialog.UserClick(*dialog.Find(how));
    };
    services.ShowModal(album);
    EXPECT_EQ(album.ThumbView.selected, kept);
  }
}

// "20%" of a 1000-pixel main picture: 200-pixel tiles, the 300 x 150 texture
// squeezed to 200 x 100, whatever the target's width.
TEST_F(Backgrounds, ScaledTexturesTileByTheMainPictureWidth) {
  doc.ReplaceMainPicture(Solid(1000, 10, kOpaqueWhite));
  backg.TeName.text = backg.DAVIS.items[1];
  backg.RTX.SetIndex(3);
  Bitmap32 target(450, 250);
  backg.TextureIt(target);
  for (const auto& [x, y, c] : {std::tuple{0, 0, kRed},
                                {99, 49, kRed},
                                {100, 0, kBlue},
                                {0, 50, kGreen},
                                {199, 99, kGreen},
                                {0, 100, kRed},
                                {200, 0, kRed},
                                {350, 120, kBlue},
                                {250, 150, kGreen}})
    EXPECT_EQ(target.Pixel(x, y), c) << x << "," << y;
  // "10%" is of the target: Round(45) = 45-pixel tiles, Round(22.5) = 22 high.
  backg.RTX.SetIndex(1);
  backg.TextureIt(target);
  for (const auto& [x, y, c] :
       {std::tuple{21, 0, kRed}, {23, 0, kBlue}, {0, 21, kGreen}, {0, 22, kRed}, {45, 22, kRed}})
    EXPECT_EQ(target.Pixel(x, y), c) << x << "," << y;
}

TEST_F(Backgrounds, ActualSizeTilesTheFileAndNoTextureSaysSo) {
  Bitmap32 target = Solid(6, 6, kOpaqueWhite);
  backg.TextureIt(target);
  EXPECT_NE(out.str().find("Пожалуйста, выберите текстуру."), std::string::npos);
  EXPECT_TRUE(SamePixels(target, Solid(6, 6, kOpaqueWhite)));
  backg.TeName.text = backg.DAVIS.items[0];
  backg.RTX.SetIndex(0);
  backg.TextureIt(target);
  EXPECT_TRUE(SamePixels(target, Solid(6, 6, kRed)));
  // A tile that would round to nothing is one pixel wide instead.
  doc.ReplaceMainPicture(Solid(1, 1, kOpaqueWhite));
  backg.RTX.SetIndex(4);
  backg.TeName.text = backg.DAVIS.items[1];
  backg.TextureIt(target);
  EXPECT_NE(target.Pixel(0, 0), kRed);
  EXPECT_EQ(target.Pixel(5, 5), target.Pixel(0, 0));
}

TEST_F(Backgrounds, FillsByTheCheckedKind) {
  Bitmap32 canvas(2, 4);
  backg.SColor.color = 0x00FF00;
  backg.FillBackground(canvas);
  EXPECT_TRUE(SamePixels(canvas, Solid(2, 4, 0xFF00FF00u)));
  // Vertical from white to blue: row 2 is halfway, 255 - Round(127.5) = 127.
  backg.UserSet(*backg.Find("GK"), "on");
  backg.FillBackground(canvas);
  EXPECT_EQ(canvas.Pixel(1, 0), kOpaqueWhite);
  EXPECT_EQ(canvas.Pixel(0, 2), MakeColor32(127, 127, 255));
  backg.GradType.SetIndex(1);
  backg.FillBackground(canvas);
  EXPECT_EQ(canvas.Pixel(0, 3), kOpaqueWhite);
  EXPECT_EQ(canvas.Pixel(1, 3), MakeColor32(127, 127, 255));
}

// OK keeps the selected texture and tells the owner; with "Texture" chosen
// and nothing selected it says so, keeps the old name and tells nobody.
TEST_F(Backgrounds, OkStoresTheSelectedTextureAndClosesEitherWay) {
  int confirmed = 0;
  backg.on_confirmed = [&] { ++confirmed; };
  services.modal_loop = [&](Form& f) {
    f.UserSelect(*f.Find("DAVIS"), 1);
    f.UserClick(*f.Find("Button1"));
  };
  EXPECT_EQ(services.ShowModal(backg), ModalResult::kOk);
  EXPECT_EQ(backg.TeName.text, backg.DAVIS.items[1]);
  EXPECT_EQ(confirmed, 1);
  backg.UserSet(*backg.Find("TK"), "on");
  services.modal_loop = [&](Form& f) {
    backg.DAVIS.selected = -1;
    f.UserClick(*f.Find("Button1"));
  };
  EXPECT_EQ(services.ShowModal(backg), ModalResult::kOk);
  EXPECT_EQ(backg.TeName.text, backg.DAVIS.items[1]);
  EXPECT_EQ(confirmed, 1);
  EXPECT_NE(out.str().find("выберите текстуру"), std::string::npos);
}

TEST_F(Backgrounds, TheReadyBackgroundIsStretchedOverTheWholePicture) {
  doc.ReplaceMainPicture(Solid(8, 3, kOpaqueWhite));
  EXPECT_THROW(album.Button1Click(), Error);
  EXPECT_TRUE(SamePixels(doc.MainPicture(), Solid(8, 3, kOpaqueWhite)));
  services.modal_loop = [&](Form& f) {
    f.UserSelect(*f.Find("ThumbView"), 0);
    f.UserClick(*f.Find("Apply"));
  };
  EXPECT_EQ(services.ShowModal(album), ModalResult::kOk);
  album.Button1Click();
  EXPECT_EQ(doc.MainPicture().Width(), 8);
  EXPECT_EQ(doc.MainPicture().Pixel(0, 1), kRed);
  EXPECT_EQ(doc.MainPicture().Pixel(7, 1), kBlue);
}

// A form standing for the main window, with the shared color dialog.
struct MainWindowStandIn : Form {
  explicit MainWindowStandIn(Services& s) : Form("TMainForm", s) {}
};

struct SharedColor : EffectHost {
  Bitmap32 main;
  EffectWorkspace workspace;
  WinColor color = kSepiaColor;
  Bitmap32& MainPicture() override { return main; }
  Bitmap32* SelectedLayerBitmap() override { return nullptr; }
  void RecordEffectUndo() override {}
  void RecordMainPictureUndo() override {}
  EffectWorkspace& Workspace() override { return workspace; }
  void PictureChanged() override {}
  WinColor AllColor() const override { return color; }
  void SetAllColor(WinColor c) override { color = c; }
  std::string DataFolder() const override { return {}; }
};

TEST_F(Backgrounds, TheCompositionChoiceEnablesItsControlsAndSharesTheColorDialog) {
  MainWindowStandIn window(services);
  SharedColor host;
  BackgroundPanel panel(window, host, album);
  EXPECT_TRUE(panel.Col.enabled);
  EXPECT_FALSE(panel.Button10.enabled || panel.GradType.enabled || panel.Col1.enabled);
  EXPECT_EQ(panel.GradType.items.size(), 24u);
  EXPECT_EQ(panel.GC1.color, 0xE35400u);
  window.UserSet(*window.Find("GK"), "on");
  EXPECT_TRUE(panel.GradType.enabled && panel.Col1.enabled && panel.Col2.enabled);
  EXPECT_FALSE(panel.Col.enabled);
  services.QueueColor(0x123456);
  window.UserClick(*window.Find("Col2"));
  EXPECT_EQ(panel.GC2.color, 0x123456u);
  EXPECT_EQ(host.color, 0x123456u);
  // "Ready" opens the ready backgrounds at once.
  int shown = 0;
  services.modal_loop = [&](Form& f) {
    ++shown;
    f.Close(ModalResult::kCancel);
  };
  window.UserSet(*window.Find("GCard"), "on");
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(panel.Button10.enabled);
  // The gradient painter: first color GC2, second GC1.
  Bitmap32 picture(4, 4);
  panel.GradType.SetIndex(10);
  panel.GC2.color = 0x0000FF;
  panel.GC1.color = 0xFF0000;
  panel.PaintGradientBackground(picture);
  EXPECT_GT(RedOf(picture.Pixel(0, 0)), BlueOf(picture.Pixel(0, 0)));
  EXPECT_GT(BlueOf(picture.Pixel(3, 3)), RedOf(picture.Pixel(3, 3)));
}

}  // namespace
}  // namespace lumetta
