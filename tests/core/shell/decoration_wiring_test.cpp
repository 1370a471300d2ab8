// The decoration tab on the real document and history of the main window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/decoration/relief.h"
#include "core/error.h"
#include "core/forms/scripted_services.h"
#include "core/io/picture_files.h"
#include "core/shell/application.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::SamePixels;

Bitmap32 Solid(int w, int h, Color32 c) {
  Bitmap32 b(w, h);
  b.Clear(c);
  return b;
}

// A data folder whose "Masks" holds a white and a black mask and a file the
// catalog must skip.
struct WiredDecoration : ::testing::Test {
  static std::string MakeData() {
    const auto data = std::filesystem::temp_directory_path() /
                      ("lumetta-deco-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "Masks");
    SavePng(Solid(4, 4, kOpaqueBlack), (data / "Masks/A-black.png").string());
    SavePng(Solid(4, 4, kOpaqueWhite), (data / "Masks/B-white.png").string());
    std::ofstream(data / "Masks/notes.ini") << "x";
    return data.string();
  }
  void SetUp() override {
    app.Start({});
    doc().ReplaceMainPicture(Solid(200, 100, 0xFF808080u));
  }
  void TearDown() override { std::filesystem::remove_all(data); }
  TMainForm& form() { return app.main_form(); }
  Document& doc() { return form().document(); }
  DecorationPanel& panel() { return form().decoration_panel(); }
  void Set(const char* name, const std::string& value) {
    form().UserSet(*form().Find(name), value);
  }
  void Click(const char* name) { form().UserClick(*form().Find(name)); }
  Bitmap32 Relief(int pdm) {
    Bitmap32 b = Solid(200, 100, 0xFF808080u);
    ApplyButtonEffect(b, pdm, 50, false);
    return b;
  }

  std::string data = MakeData();
  std::ostringstream out;
  ScriptedServices services{out};
  Application app{services, data};
};

TEST_F(WiredDecoration, ModeShowsOnePanelAndFillsItsCatalogOnce) {
  EXPECT_TRUE(panel().PN1.visible);
  Set("FMode", "3");
  for (Panel* p : {&panel().PN1, &panel().PN2, &panel().PN3, &panel().PN5})
    EXPECT_FALSE(p->visible);
  EXPECT_TRUE(panel().PN4.visible);
  ASSERT_EQ(panel().DAMAS.items.size(), 2u);
  EXPECT_EQ(std::filesystem::path(panel().DAMAS.items[1]).filename(), "B-white.png");
  std::filesystem::remove(std::filesystem::path(data) / "Masks/A-black.png");
  Set("FMode", "0");
  Set("FMode", "3");
  EXPECT_EQ(panel().DAMAS.items.size(), 2u);
  // Activation goes back to the first mode and its panel.
  form().FormActivate();
  EXPECT_EQ(panel().FMode.index, 0);
  EXPECT_TRUE(panel().PN1.visible);
  EXPECT_FALSE(panel().PN4.visible);
}

TEST_F(WiredDecoration, PreviewsReplaceEachOtherApplyKeepsCancelUndoes) {
  Set("PDM", "2");
  Click("Button20");
  Set("PDM", "5");
  Click("Button20");
  EXPECT_TRUE(SamePixels(doc().MainPicture(), Relief(5)));
  Click("Button22");  // Apply
  Set("PDM", "1");
  Click("Button20");
  Click("Button21");  // Cancel
  EXPECT_TRUE(SamePixels(doc().MainPicture(), Relief(5)));
  Click("Button21");  // nothing left to take back
  EXPECT_TRUE(SamePixels(doc().MainPicture(), Relief(5)));
}

TEST_F(WiredDecoration, ButtonEffectHidesTheFirstLayerAndCancelBringsItBack) {
  BitmapLayer& layer = doc().AddBitmapLayer();
  layer.bitmap = Solid(10, 10, kOpaqueWhite);
  Click("Button20");
  EXPECT_FALSE(doc().Layers().At(0)->visible);
  Click("Button21");
  ASSERT_EQ(doc().Layers().Count(), 1);
  EXPECT_TRUE(doc().Layers().At(0)->visible);
  EXPECT_TRUE(SamePixels(doc().MainPicture(), Solid(200, 100, 0xFF808080u)));
}

// White keeps the photo; black fades it to opaque white; the layer it went
// through is flattened away and Cancel brings the photo back.
TEST_F(WiredDecoration, EdgeEffectFadesToOpaqueWhite) {
  Set("FMode", "3");
  form().UserSelect(*form().Find("DAMAS"), 1);
  Click("Button20");
  EXPECT_EQ(doc().Layers().Count(), 0);
  EXPECT_TRUE(SamePixels(doc().MainPicture(), Solid(200, 100, 0xFF808080u)));
  form().UserDoubleClick(*form().Find("DAMAS"), 0);
  EXPECT_TRUE(SamePixels(doc().MainPicture(), Solid(200, 100, kOpaqueWhite)));
  Click("Button21");
  EXPECT_TRUE(SamePixels(doc().MainPicture(), Solid(200, 100, 0xFF808080u)));
}

// Errors come before any change: no undo is run or recorded.
TEST_F(WiredDecoration, BadInputChangesNothing) {
  Click("Button20");
  const Bitmap32 previewed = doc().MainPicture();
  Set("FMode", "3");
  EXPECT_THROW(panel().Button4Click(), Error);  // no mask chosen
  form().UserSelect(*form().Find("DAMAS"), 0);
  std::filesystem::remove(std::filesystem::path(data) / "Masks/A-black.png");
  EXPECT_THROW(panel().Button4Click(), Error);  // the file is gone
  // Frames and tiles whose files are gone.
  for (const char* mode : {"2", "4"}) {
    Set("FMode", mode);
    ItemList* catalog = panel().Catalog(panel().FMode.index);
    catalog->items = {"frame.png"};
    catalog->selected = 0;
    EXPECT_THROW(panel().Button4Click(), Error) << "mode " << mode;
  }
  EXPECT_TRUE(SamePixels(doc().MainPicture(), previewed));
  EXPECT_TRUE(form().history().UndoHoldsPreview());
}

TEST_F(WiredDecoration, ShadowGaugesFollowTheShadowBoxAndGaugesMarkModified) {
  EXPECT_FALSE(panel().SDAL.enabled);
  Click("ShadOn");
  EXPECT_TRUE(panel().SDAL.enabled);
  EXPECT_TRUE(panel().RSM.enabled);
  Click("ShadOn");
  EXPECT_FALSE(panel().RSM.enabled);
  doc().modified = false;
  Set("Glub", "70");
  EXPECT_TRUE(doc().modified);
}

// The relief contour on a selected 100 x 50 layer, outside a border of the
// tab's width 10 %: margin 10, so 120 x 70; band Round(3 % of 100) = 3. The
// outermost outline, contrast 3, is white at alpha 15 over the silver border:
// 192 * 241 + 255 * 15 + 128 >> 8 = 196, alpha 15 * 15 + 255 * 241 + 128 >> 8
// = 241.
TEST_F(WiredDecoration, ReliefContourDialogPreviewsCommitsAndCancels) {
  BitmapLayer& layer = doc().AddBitmapLayer();
  layer.bitmap = Solid(100, 50, 0xFF808080u);
  layer.location = {10, 10, 110, 60};
  doc().SelectLayer(&layer);
  const FloatRect where = layer.location;
  TRaiser& raiser = form().raiser_dialog();
  ModalResult close_by = ModalResult::kOk;
  services.modal_loop = [&](Form& f) {
    f.UserSet(*f.Find("OutBor"), "on");
    EXPECT_TRUE(raiser.Gran.enabled);
    f.UserClick(*f.Find("ButtonYESClick"));  // the preview
    f.UserClick(*f.Find("ButtonYESClick"));  // again: from the backup, not on top
    if (close_by == ModalResult::kOk)
      f.UserClick(*f.Find("OKIt"));
    else
      f.Close(close_by);
  };
  form().UserClick(*form().Find("LayerPopup>Границы и контур>Рельефный контур"));
  BitmapLayer* l = doc().SelectedBitmapLayer();
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->bitmap.Width(), 120);
  ASSERT_EQ(l->bitmap.Height(), 70);
  EXPECT_EQ(l->bitmap.Pixel(0, 35), 0xF1C4C4C4u);
  EXPECT_EQ(l->bitmap.Pixel(5, 35), 0xFFC0C0C0u);
  EXPECT_EQ(l->bitmap.Pixel(60, 35), 0xFF808080u);
  EXPECT_EQ(l->location, where);
  form().N17Click();
  EXPECT_TRUE(SamePixels(doc().SelectedBitmapLayer()->bitmap, Solid(100, 50, 0xFF808080u)));

  close_by = ModalResult::kClose;  // the title bar acts as Cancel
  form().N7Click();
  EXPECT_TRUE(SamePixels(doc().SelectedBitmapLayer()->bitmap, Solid(100, 50, 0xFF808080u)));
}

TEST_F(WiredDecoration, RemovingTheMaskMakesTheLayerOpaqueUndoably) {
  BitmapLayer& layer = doc().AddBitmapLayer();
  layer.bitmap = Solid(4, 4, 0x40102030u);
  doc().SelectLayer(&layer);
  form().UserClick(*form().Find("LayerPopup>Снять маску"));
  EXPECT_TRUE(SamePixels(layer.bitmap, Solid(4, 4, 0xFF102030u)));
  form().N17Click();
  EXPECT_TRUE(SamePixels(layer.bitmap, Solid(4, 4, 0x40102030u)));
  // A crop frame has no pixels: nothing happens.
  doc().SelectLayer(&doc().CreateToolLayer());
  form().N109Click();
}

// Masks previewed on a half-transparent layer, then Cancel or the title
// bar: the layer as before. OK keeps the mask (inverted: the black mask
// makes it opaque) and Undo takes it away.
TEST_F(WiredDecoration, TheMaskDialogPreviewsKeepsOnOkAndPutsBackOtherwise) {
  BitmapLayer& layer = doc().AddBitmapLayer();
  layer.bitmap = Solid(4, 4, MakeColor32(10, 20, 30, 128));
  doc().SelectLayer(&layer);
  const Bitmap32 before = layer.bitmap;
  for (const ModalResult close : {ModalResult::kCancel, ModalResult::kClose}) {
    services.modal_loop = [&](Form& dialog) {
      dialog.UserSelect(*dialog.Find("View"), 0);
      dialog.UserClick(*dialog.Find("Button3"));
      EXPECT_EQ(layer.bitmap.Pixel(0, 0), MakeColor32(10, 20, 30, 0));
      dialog.UserDoubleClick(*dialog.Find("View"), 1);
      EXPECT_EQ(layer.bitmap.Pixel(0, 0), MakeColor32(10, 20, 30, 255));
      dialog.Close(close);
    };
    Click("ppN69");
    EXPECT_TRUE(SamePixels(layer.bitmap, before)) << static_cast<int>(close);
  }
  services.modal_loop = [&](Form& dialog) {
    dialog.UserSelect(*dialog.Find("View"), 0);
    dialog.UserSet(*dialog.Find("Obrat"), "on");
    dialog.UserClick(*dialog.Find("Button2"));
  };
  Click("btnLayerMask");
  EXPECT_EQ(layer.bitmap.Pixel(3, 3), MakeColor32(10, 20, 30, 255));
  form().N17Click();
  EXPECT_TRUE(SamePixels(layer.bitmap, before));
}

// Shadow previews start again from the layer as the dialog found it; Cancel
// puts it back exactly; "ОК" keeps one, undoably. Size 8 on 600 x 400: s = 32.
TEST_F(WiredDecoration, TheShadowDialogPreviewsFromTheSameStartAndKeepsOneOnOk) {
  BitmapLayer& layer = doc().AddBitmapLayer();
  layer.bitmap = Solid(600, 400, kOpaqueWhite);
  layer.location = {10, 20, 310, 220};  // shown at half size
  doc().SelectLayer(&layer);
  services.modal_loop = [&](Form& dialog) {
    dialog.UserClick(*dialog.Find("Просмотр"));
    dialog.UserClick(*dialog.Find("Просмотр"));
    EXPECT_EQ(layer.bitmap.Width(), 632);
    EXPECT_EQ(layer.bitmap.Height(), 432);
    EXPECT_EQ(layer.location, (FloatRect{10, 20, 326, 236}));
    dialog.UserClick(*dialog.Find("Отмена"));
  };
  Click("ppN135");
  EXPECT_TRUE(SamePixels(layer.bitmap, Solid(600, 400, kOpaqueWhite)));
  EXPECT_EQ(layer.location, (FloatRect{10, 20, 310, 220}));
  services.modal_loop = [&](Form& dialog) { dialog.UserClick(*dialog.Find("ОК")); };
  Click("ppN135");
  EXPECT_EQ(layer.bitmap.Width(), 632);
  form().N17Click();
  EXPECT_TRUE(SamePixels(layer.bitmap, Solid(600, 400, kOpaqueWhite)));
  EXPECT_EQ(layer.location, (FloatRect{10, 20, 310, 220}));
}

// Glow 15 on 400 x 300: a 520 x 420 canvas with the picture at (60, 60); the
// location grows around the picture. Without the glow mask nothing changes.
TEST_F(WiredDecoration, TheGlowGrowsTheLayerAroundItsPictureAndNeedsItsMask) {
  BitmapLayer& layer = doc().AddBitmapLayer();
  layer.bitmap = Solid(400, 300, kOpaqueBlack);
  layer.location = {100, 100, 500, 400};
  doc().SelectLayer(&layer);
  services.modal_loop = [&](Form& dialog) { dialog.UserClick(*dialog.Find("Закрыть")); };
  EXPECT_THROW(Click("btnLayerGlow"), Error);
  EXPECT_EQ(layer.bitmap.Width(), 400);
  EXPECT_FALSE(form().history().CanUndo());

  SaveJpeg(Solid(8, 8, kOpaqueWhite), data + "/Masks/M11.jpg", 100);
  layer.bitmap.master_alpha = 90;
  layer.bitmap.stretch_filter = StretchFilter::sfLinear;
  Click("btnLayerGlow");
  EXPECT_EQ(layer.bitmap.master_alpha, 90);
  EXPECT_EQ(layer.bitmap.stretch_filter, StretchFilter::sfLinear);
  EXPECT_EQ(layer.bitmap.Width(), 520);
  EXPECT_EQ(layer.bitmap.Height(), 420);
  EXPECT_EQ(layer.bitmap.Pixel(60, 60), kOpaqueBlack);
  EXPECT_EQ(layer.bitmap.Pixel(0, 0), kOpaqueWhite);
  EXPECT_EQ(layer.location, (FloatRect{40, 40, 560, 460}));
  form().N17Click();
  EXPECT_EQ(layer.bitmap.Width(), 400);
}

// The transparent-color tool: hovering shows the pixel, a click makes that
// exact color transparent (a half-transparent pixel of the same RGB becomes
// opaque), undoably; "Закрыть" ends the tool without a change.
TEST_F(WiredDecoration, TheTransparentColorToolKeysOutTheClickedColor) {
  BitmapLayer& layer = doc().AddBitmapLayer();
  layer.bitmap = Solid(4, 4, 0xFF102030u);
  layer.bitmap.Row(3)[3] = 0x80102030u;
  layer.bitmap.Row(0)[3] = 0xFFFF0000u;
  doc().SetLayerLocation(layer, {0, 0, 4, 4});
  doc().SelectLayer(&layer);
  const Bitmap32 before = layer.bitmap;
  const auto at = [&](float x, float y) { return doc().View().Mapping().ToControl({x, y}); };

  Click("ppN23");
  EXPECT_TRUE(form().view_mouse().picking_color);
  Form& tool = *app.forms().FindForm("TSTC");
  tool.UserClick(*tool.Find("Закрыть"));
  EXPECT_FALSE(form().view_mouse().picking_color);
  EXPECT_TRUE(SamePixels(layer.bitmap, before));

  Click("ppN23");
  form().view_mouse().MouseMove({}, at(3.2f, 0.2f));
  EXPECT_EQ(tool.Find("Panel1")->control->ValueText(), "#FF0000");
  form().view_mouse().MouseDown(MouseButton::kLeft, {}, at(0.2f, 0.2f));
  EXPECT_FALSE(tool.IsShowing());
  EXPECT_EQ(layer.bitmap.Pixel(0, 0), 0x00102030u);
  EXPECT_EQ(layer.bitmap.Pixel(3, 3), 0xFF102030u);
  EXPECT_EQ(layer.bitmap.Pixel(3, 0), 0xFFFF0000u);
  form().N17Click();
  EXPECT_TRUE(SamePixels(layer.bitmap, before));
}

}  // namespace
}  // namespace lumetta
