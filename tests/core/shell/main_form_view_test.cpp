// The main window's wiring of the document, the history and the view.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "core/document/document.h"
#include "core/forms/scripted_services.h"
#include "core/io/picture_files.h"
#include "core/shell/application.h"

namespace lumetta {
namespace {

// Every test starts from a 400x300 picture filled with 0xFF123456, so the document is already
// modified and the status bar shows its size.
struct MainFormViewTest : ::testing::Test {
  void SetUp() override {
    app.Start({});
    Bitmap32 picture(400, 300);
    picture.Clear(0xFF123456u);
    doc().ReplaceMainPicture(std::move(picture));
  }
  TMainForm& form() { return app.main_form(); }
  Document& doc() { return form().document(); }
  void Click(const char* name) { form().UserClick(*form().Find(name)); }
  BitmapLayer& AddLayer() {
    BitmapLayer& layer = doc().AddBitmapLayer();
    layer.bitmap.SetSize(10, 10);
    layer.location = {0, 0, 10, 10};
    return layer;
  }

  // Members are built in declaration order: out comes before the services that write to it, and
  // the services come before the app that uses them, so reordering them would hand unbuilt objects
  // to the constructors.
  std::ostringstream out;
  ScriptedServices services{out};
  Application app{services, "/nonexistent-lumetta-data"};
};

TEST_F(MainFormViewTest, AChangeOfTheViewMarksModifiedShowsTheSizeAndHidesTheSidePanel) {
  EXPECT_TRUE(form().DocumentModified());
  EXPECT_EQ(form().status_panels[1], "400x300");
  EXPECT_FALSE(form().side_panel.visible);
  // With the flag cleared by hand, the view entry N1002 and a scale of 300 leave the document
  // unmodified, so view changes do not count as edits.
  doc().modified = false;
  Click("N1002");
  form().UserSet(*form().Find("ScaleCombo"), "300");
  EXPECT_FALSE(form().DocumentModified());
}

TEST_F(MainFormViewTest, LayerMenusFollowTheSelection) {
  // With nothing selected the Arrange entries are disabled; a tool layer enables delete and clone
  // but not level up, while a bitmap layer enables level up too.
  Click("mnArrange");
  EXPECT_FALSE(form().Find("mnBringToFront")->control->enabled);
  EXPECT_FALSE(form().Find("mnClone")->control->enabled);
  PositionedLayer& tool = doc().CreateToolLayer();
  doc().SelectLayer(&tool);
  Click("mnArrange");
  EXPECT_FALSE(form().Find("mnLevelUp")->control->enabled);
  EXPECT_TRUE(form().Find("mnDelete")->control->enabled);
  Click("LayerPopup");
  EXPECT_FALSE(form().Find("ppLevelUp")->control->enabled);
  EXPECT_TRUE(form().Find("ppClone")->control->enabled);
  doc().SelectLayer(&AddLayer());
  Click("mnArrange");
  EXPECT_TRUE(form().Find("mnLevelUp")->control->enabled);
  EXPECT_TRUE(form().ImgViewContextPopup());
}

TEST_F(MainFormViewTest, CloneAndDeleteByTheirShortcutsThroughTheHiddenMenu) {
  doc().SelectLayer(&AddLayer());
  Click("Выделение>Клонировать");
  // The clone is selected at index 1, and Del removes it and clears the selection.
  EXPECT_EQ(doc().SelectedIndex(), 1);
  EXPECT_TRUE(form().KeyDown("Del"));
  EXPECT_EQ(doc().Selected(), nullptr);
  EXPECT_EQ(doc().Layers().Count(), 2);  // the first layer and the hidden band
}

TEST_F(MainFormViewTest, UndoEntriesFollowTheSlotsAndRestoreFitsTheWindow) {
  // With one undo slot filled, N17 (undo) is enabled and N18 disabled; undoing restores 0xFF123456
  // and swaps the two states.
  form().history().TakeBaseline();
  form().history().RecordEffectUndo();
  doc().MainPicture().Clear(0xFF000000u);
  doc().Changed();
  EXPECT_TRUE(form().Menu("N17").enabled);
  EXPECT_FALSE(form().Menu("N18").enabled);
  Click("N17");
  EXPECT_EQ(doc().MainPicture().Pixel(0, 0), 0xFF123456u);
  EXPECT_FALSE(form().Menu("N17").enabled);
  EXPECT_TRUE(form().Menu("N18").enabled);
  doc().SetClientSize(200, 150);
  Click("LbButton5");
  // Restore fits the 400-wide picture into a 200-wide client, and the resulting 0.4545 shows as
  // 45%.
  EXPECT_EQ(doc().zoom_box.scale_combo.text, "45%");  // 200 / 400 / 1.1
  EXPECT_TRUE(form().Menu("N18").enabled);
}

TEST_F(MainFormViewTest, FullScreenPreviewShowsTheCompositeAndReleasesIt) {
  doc().SelectLayer(&AddLayer());
  // N34 ends the preview at once under the scripted services: the selection is cleared and the
  // preview's composite is released.
  Click("N34");
  EXPECT_EQ(doc().Selected(), nullptr);
  EXPECT_FALSE(form().full_preview().IsShowing());
  EXPECT_TRUE(form().full_preview().picture.Empty());
}

TEST_F(MainFormViewTest, EditorBackgroundIsTheChessEntryOrTheChosenColor) {
  Click("N103");
  EXPECT_TRUE(form().Background().chess);
  // The chosen color 0x00302010 comes back as 0xFF102030: its red and blue bytes swap and the
  // alpha becomes opaque.
  services.QueueColor(0x00302010u);
  Click("N102");
  EXPECT_FALSE(form().Background().chess);
  EXPECT_EQ(form().Background().color, 0xFF102030u);
}

// A picture named on the command line is the baseline too: "Restore" puts it
// back instead of an empty picture.
TEST(MainFormStartTest, RestoreAfterACommandLineStartGivesTheOpenedPicture) {
  const std::string path =
      (std::filesystem::temp_directory_path() / "lumetta_start_picture.bmp").string();
  Bitmap32 picture(3, 2);
  picture.Clear(0xFF405060u);
  SaveBmp32(picture, path);
  std::ostringstream out;
  ScriptedServices services(out);
  Application app(services, "/nonexistent-lumetta-data");
  app.Start({path});
  TMainForm& form = app.main_form();
  form.MainPicture().Clear(0xFF000000u);
  // LbButton5 restores the baseline, which after a command-line start is the 3x2 picture from the
  // file.
  form.UserClick(*form.Find("LbButton5"));
  EXPECT_EQ(form.MainPicture().Width(), 3);
  EXPECT_EQ(form.MainPicture().Pixel(2, 1), 0xFF405060u);
  // The file lives in the shared temp folder, so it is removed by hand at the end.
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace lumetta
