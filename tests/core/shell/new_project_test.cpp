// File > New and the start panel's "Новый проект": a blank page of the
// dialog's size replaces the empty document.
#include "core/image/color32.h"
#include "shell_fixture.h"

namespace lumetta {
namespace {

struct NewProjectCommandTest : testing::ShellFixture {
  // The dialog answers with `preset` and then `ok`.
  void Answer(const std::string& preset, bool ok) {
    services.modal_loop = [preset, ok](Form& dialog) {
      if (dialog.Name() != "TTemplates") return;
      dialog.UserSet(*dialog.Find("Shabl"), preset);
      dialog.UserClick(*dialog.Find(ok ? "Создать проект" : "Отмена"));
    };
  }
};

TEST_F(NewProjectCommandTest, OkMakesAWhitePageAndRestoreKeepsIt) {
  Start();
  Answer("Лист A4 (210 x 297 мм)", true);
  Click("StartNewProject");
  ASSERT_EQ(doc().MainPicture().Width(), 842);
  ASSERT_EQ(doc().MainPicture().Height(), 595);
  EXPECT_EQ(doc().MainPicture().Pixel(0, 0), kOpaqueWhite);
  EXPECT_EQ(doc().MainPicture().Pixel(841, 594), kOpaqueWhite);
  EXPECT_EQ(form().status_panels[0], "Новый проект");
  EXPECT_EQ(form().status_panels[1], "842x595");
  EXPECT_FALSE(form().start_panel.start.visible);
  EXPECT_TRUE(form().pnl_image.visible);
  EXPECT_FALSE(form().DocumentModified());
  Click("mnFile");
  EXPECT_TRUE(form().Menu("Save1").enabled);
  EXPECT_TRUE(form().Menu("N3").enabled);

  doc().MainPicture().Clear(kOpaqueBlack);
  Click("LbButton5");
  EXPECT_EQ(doc().MainPicture().Width(), 842);
  EXPECT_EQ(doc().MainPicture().Pixel(10, 10), kOpaqueWhite);
}

// Cancel changes nothing a person sees: no picture, the status bar and the
// start panel as they were, with or without a picture open.
TEST_F(NewProjectCommandTest, CancelLeavesTheWindowAsItWas) {
  Start();
  const auto status = form().status_panels;
  Answer("800 x 600", false);
  Click("File>New");
  EXPECT_TRUE(doc().MainPicture().Empty());
  EXPECT_EQ(form().status_panels, status);
  EXPECT_TRUE(form().start_panel.start.visible);

  Answer("Лист A4 (210 x 297 мм)", true);
  Click("File>New");
  form().open_file_name = "kept.png";
  Answer("800 x 600", false);
  Click("File>New");
  EXPECT_EQ(doc().MainPicture().Width(), 842);
  EXPECT_EQ(form().status_panels[1], "842x595");
  EXPECT_EQ(form().open_file_name, "kept.png");
}

// The refused size keeps the dialog open; the script's end then cancels it.
TEST_F(NewProjectCommandTest, AnAbsurdSizeIsRefusedAndTheDocumentStaysEmpty) {
  Start();
  std::string error;
  services.modal_loop = [&](Form& dialog) {
    dialog.UserSet(*dialog.Find("CEP"), "Миллиметров");
    dialog.UserSet(*dialog.Find("Edit3"), "1600");
    dialog.UserSet(*dialog.Find("Edit1"), "32000");
    try {
      dialog.UserClick(*dialog.Find("Button1"));
    } catch (const Error& e) {
      error = e.what();
    }
  };
  Click("mnFileNewClick");
  EXPECT_NE(error.find("2015748"), std::string::npos) << error;
  EXPECT_TRUE(doc().MainPicture().Empty());
}

}  // namespace
}  // namespace lumetta
