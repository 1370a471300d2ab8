// Start-up from the settings files, the command line, the deferred lists,
// closing with the question whether to save, and the files written on close.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/error.h"
#include "core/io/file_errors.h"
#include "core/io/picture_files.h"
#include "core/shell/shell_fixture.h"

namespace lumetta {
namespace {

namespace fs = std::filesystem;
using LifecycleTest = testing::ShellFixture;

// Builds the CForm.atp text for a fixed rectangle at 10,20 sized 700x500, so tests vary only the
// window state and the side; the width of 700 is checked again in the file written on close.
std::string Placement(std::uint8_t state, std::int32_t side) {
  FormPlacement p;
  p.state = state;
  p.left = 10;
  p.top = 20;
  p.width = 700;
  p.height = 500;
  p.side = side;
  return EncodeFormPlacement(p);
}

TEST_F(LifecycleTest, StartUpReadsTheThreeSettingsFiles) {
  WriteSetting("View.atp", "CHESS");
  WriteSetting("CForm.atp", Placement(2, 1));
  // Two CRLF-separated paths load in order, and each link shows only the part after the last
  // slash, so entry 1 appears as "two.jpg".
  WriteSetting("Dirs.lst", "/a/one.bmp\r\n/b/two.jpg\r\n");
  Start();
  EXPECT_TRUE(form().Menu("N103").checked);
  EXPECT_TRUE(form().side_panel_left);
  // State 2 in the placement reads back as maximized, and side 1 puts the side panel on the left.
  EXPECT_EQ(form().placement.State(), WindowState::kMaximized);
  EXPECT_EQ(form().recent_files().Lines(), (std::vector<std::string>{"/a/one.bmp", "/b/two.jpg"}));
  EXPECT_EQ(form().recent_files().links[1].caption, "two.jpg");
  // Only two entries were loaded, so the third link keeps its placeholder caption.
  EXPECT_EQ(form().recent_files().links[2].caption, "Пусто");
}

TEST_F(LifecycleTest, ColorsAndSidesOfTheSettings) {
  // A "$" text other than CHESS is read as a hex color into buf_color and leaves N103 unchecked;
  // side 7 does not put the panel on the left.
  WriteSetting("View.atp", "$00123456");
  WriteSetting("CForm.atp", Placement(0, 7));
  Start();
  EXPECT_FALSE(form().Menu("N103").checked);
  EXPECT_EQ(form().buf_color, 0x00123456u);
  EXPECT_FALSE(form().side_panel_left);
}

TEST_F(LifecycleTest, MissingSettingsGiveDefaultsAndAnEmptyList) {
  Start();
  EXPECT_FALSE(form().Menu("N103").checked);
  EXPECT_FALSE(form().placement.HasBounds());
  // With no Dirs.lst the list holds the single placeholder line, and with no picture the Save1 and
  // N3 entries stay disabled.
  EXPECT_EQ(form().recent_files().Lines(), (std::vector<std::string>{"Empty"}));
  EXPECT_FALSE(form().Menu("Save1").enabled);
  EXPECT_FALSE(form().Menu("N3").enabled);
}

TEST_F(LifecycleTest, ClosingWritesTheSettingsFiles) {
  // A list starting with "Clear" loads empty, so after one open the written list is that one path
  // ending in CRLF.
  WriteSetting("Dirs.lst", "Clear\r\n");
  WriteSetting("CForm.atp", Placement(0, 0));
  Start();
  const std::string photo = Path("my photo.bmp");
  Bitmap32 picture(5, 4);
  picture.Clear(0xFF010203u);
  SaveBmp32(picture, photo);
  services.QueueOpen(photo);
  form().mnFileOpenClick();
  // Checking N103 by hand is what makes View.atp come out as CHESS on close.
  form().Menu("N103").checked = true;
  form().Close(ModalResult::kClose);
  EXPECT_FALSE(form().IsShowing());
  EXPECT_EQ(ReadSetting("Dirs.lst"), photo + "\r\n");
  EXPECT_EQ(ReadSetting("View.atp"), "CHESS");
  const FormPlacement written = ParseFormPlacement(ReadSetting("CForm.atp"));
  EXPECT_EQ(written.side, FormPlacement::kSideRight);
  EXPECT_EQ(written.width, 700);
  // Closing releases the main picture; opening a file leaves the document unmodified, so no save
  // question appears in the log.
  EXPECT_TRUE(form().MainPicture().Empty());
  EXPECT_EQ(out.str().find("dialog: ask"), std::string::npos) << "unmodified: no question";
}

// Exit goes on when no settings file can be written anywhere; the first
// failure is what the caller reports, once.
TEST_F(LifecycleTest, UnwritableSettingsNeverStopTheExit) {
  // Below a plain file nothing can be written, not even by root.
  std::ofstream(folder / "plain") << "x";
  ::setenv("LUMETTA_SETTINGS", (folder / "plain/settings").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (folder / "plain").c_str(), 1);
  // Both the settings override and the config home lie under a plain file, so every write fails
  // with the system's "Not a directory" text; the Error carries it and the window still closes.
  Start();
  std::string reported;
  try {
    Click("File>Exit");
  } catch (const Error& e) {
    reported = e.what();
  }
  EXPECT_FALSE(form().IsShowing());
  EXPECT_NE(reported.find("Not a directory"), std::string::npos) << reported;
}

// The settings' limit on the pixels of a picture applies from start-up;
// LUMETTA_MAX_MEGAPIXELS, set for one run, wins over it.
TEST_F(LifecycleTest, TheSettingsSetThePixelLimitAndTheEnvironmentWins) {
  // MaxMegapixels counts millions of pixels: 3 gives 3000000, and the environment's 2 gives
  // 2000000.
  WriteSetting("Limits.ini", "[Limits]\r\nMaxMegapixels=3\r\n");
  Start();
  EXPECT_EQ(MachinePixelLimit(), 3000000);
  ::setenv("LUMETTA_MAX_MEGAPIXELS", "2", 1);
  EXPECT_EQ(MachinePixelLimit(), 2000000);
  ::unsetenv("LUMETTA_MAX_MEGAPIXELS");
  // A settings limit of 0 does not mean zero pixels; the limit falls back to a value above
  // 3000000.
  SetSettingsMegapixelLimit(0);
  EXPECT_GT(MachinePixelLimit(), 3000000) << "this machine holds more than 3 megapixels";
}

TEST_F(LifecycleTest, CancelKeepsTheWindowAndWritesNothing) {
  Start();
  Bitmap32 picture(5, 4);
  form().document().ReplaceMainPicture(std::move(picture));
  // The save question is answered with Cancel, so the close is abandoned before any settings file
  // is written.
  services.QueueAsk(Answer::kCancel);
  form().Close(ModalResult::kClose);
  EXPECT_TRUE(form().IsShowing());
  EXPECT_FALSE(fs::exists(folder / "settings" / "Dirs.lst"));
  EXPECT_NE(out.str().find("dialog: ask \"Save changes to the file?\" -> cancel"),
            std::string::npos);
}

TEST_F(LifecycleTest, ExitWritesTheListAndCloses) {
  Start();
  Click("File>Exit");
  EXPECT_FALSE(form().IsShowing());
  // An empty list is written as its placeholder line.
  EXPECT_EQ(ReadSetting("Dirs.lst"), "Empty\r\n");
}

TEST_F(LifecycleTest, TheCommandLineIsJoinedIntoOneName) {
  fs::create_directories(folder / "a b");
  Bitmap32 picture(6, 2);
  picture.Clear(0xFF0000FFu);
  SaveBmp32(picture, Path("a b/pic.bmp"));
  // The two arguments are joined with a space, giving folder/"a b/pic.bmp", which is opened,
  // listed first and enables N3.
  Start({Path("a"), "b/pic.bmp"});
  EXPECT_EQ(form().MainPicture().Width(), 6);
  EXPECT_EQ(form().open_file_name, Path("a b/pic.bmp"));
  EXPECT_EQ(form().recent_files().Caption(0), Path("a b/pic.bmp"));
  EXPECT_TRUE(form().Menu("N3").enabled);
  EXPECT_FALSE(form().start_panel.start.visible);
  EXPECT_TRUE(form().DocumentModified()) << "closing right away asks";
}

TEST_F(LifecycleTest, TheDeferredStepListsTheDataFolders) {
  data_folder = Path("data");
  fs::create_directories(folder / "data/Captions");
  fs::create_directories(folder / "data/Decor");
  for (const char* name : {"b.PNG", "a.jpg", "notes.txt"})
    std::ofstream(folder / "data/Captions" / name) << "x";
  std::ofstream(folder / "data/Decor/frame.ini") << "x";
  // The Application is built here with data_folder so that the Captions and Decor folders are read
  // from it.
  app = std::make_unique<Application>(services, data_folder);
  app->Start({});
  EXPECT_TRUE(form().template_files.empty()) << "not before the timer";
  // Firing the timers runs the deferred listing: notes.txt is left out, b.PNG is kept despite its
  // upper-case extension, and the names come sorted.
  services.FireTimers();
  EXPECT_EQ(form().template_files, (std::vector<std::string>{"a.jpg", "b.PNG"}));
  EXPECT_EQ(form().decor_files, (std::vector<std::string>{"frame.ini"}));
}

TEST_F(LifecycleTest, HiddenEntriesRunTheirMenusStateHandlerFirst) {
  Start();
  Bitmap32 picture(4, 4);
  picture.Clear(0xFF808080u);
  form().document().ReplaceMainPicture(std::move(picture));
  form().history().RecordEffectUndo();
  form().MainPicture().Clear(0xFF000000u);
  ASSERT_FALSE(form().Menu("N17").visible);
  // N17 is the Undo entry; clicking through the Edit path runs that menu's handler, which enables
  // N17 again before the undo restores the grey 0xFF808080.
  form().Menu("N17").enabled = false;  // stale until the Edit menu's handler runs
  Click("Edit>Undo");
  EXPECT_EQ(form().MainPicture().Row(0)[0], 0xFF808080u);
}

// The guide opens from the data folder. The product's pages show only when
// the build was given their addresses; pressed anyway (a script can), an
// entry without one says so rather than opening a dead address.
TEST_F(LifecycleTest, HelpOpensTheGuideAndOnlyTheAddressesTheBuildHas) {
  Start();
  Click("Help>Help");
  ASSERT_EQ(services.opened_urls.size(), 1u);
  // The guide's address is a file URL built from the fixture's data folder plus Help/index.html.
  EXPECT_EQ(services.opened_urls[0], "file:///nonexistent-lumetta-data/Help/index.html");
  const WebAddresses& web = BuiltWebAddresses();
  const struct {
    const char* entry;
    const std::string& address;
  } entries[] = {{"N28", web.web_page}, {"N42", web.samples_page}, {"N97", web.support_mail}};
  for (const auto& [entry, address] : entries) {
    SCOPED_TRACE(entry);
    EXPECT_EQ(form().Menu(entry).visible, !address.empty());
    if (address.empty()) {
      EXPECT_THROW(Click(entry), Error);
    }
  }
  // The site button follows the same rule as N28 and shows only when the web page address is set.
  EXPECT_EQ(form().site_button.visible, !web.web_page.empty());
}

}  // namespace
}  // namespace lumetta
