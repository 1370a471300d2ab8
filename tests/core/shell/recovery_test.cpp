// Autosave and recovery on the main form: the recovery follows "modified",
// goes after a save and a normal end, and a crashed run's work is offered
// at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/io/file_bytes.h"
#include "core/io/picture_files.h"
#include "core/shell/shell_fixture.h"

namespace lumetta {
namespace {

namespace fs = std::filesystem;

struct RecoveryTest : testing::ShellFixture {
  fs::path State() const { return folder / "state" / "lumetta"; }
  std::size_t StateFiles() const {
    std::error_code ec;
    std::size_t n = 0;
    for (fs::directory_iterator it(State(), ec), end; !ec && it != end; it.increment(ec)) ++n;
    return n;
  }
  std::string WritePicture(const char* name) {
    const std::string path = Path(name);
    Bitmap32 picture(6, 4);
    picture.Clear(0xFF204060u);
    SaveBmp32(picture, path);
    return path;
  }
  std::string OpenPicture(const char* name) {
    const std::string path = WritePicture(name);
    services.QueueOpen(path);
    form().mnFileOpenClick();
    return path;
  }
  // A change as every command makes it, then the timers and their writer.
  void ChangeAndWait(Color32 color) {
    doc().MainPicture().Clear(color);
    doc().Changed();
    services.FireTimers();
    form().autosave().Flush();
  }
  // What a killed run leaves: its store never removes its files.
  void LeaveRecovery(const std::string& name, const std::string& bytes = {}) {
    RecoveryStore crashed(State().string(), "crashed");
    Bitmap32 picture(5, 3);
    picture.Clear(0xFF0000FFu);
    crashed.Write({picture, {}, name});
    if (!bytes.empty()) std::ofstream(State() / "crashed.kvr", std::ios::binary) << bytes;
    fs::last_write_time(State() / "crashed.kvr", fs::file_time_type::clock::now());
  }
};

TEST_F(RecoveryTest, TheRecoveryFollowsChangesAndGoesAfterASave) {
  Start();
  const std::string path = OpenPicture("photo.bmp");
  services.FireTimers();
  form().autosave().Flush();
  EXPECT_FALSE(form().autosave().store().HasRecovery()) << "an opened file needs none";

  ChangeAndWait(0xFF112233u);
  ASSERT_TRUE(form().autosave().store().HasRecovery());
  const Project kept =
      DecodeProject(ReadFileBytes(form().autosave().store().ProjectPath()), "recovery");
  EXPECT_EQ(kept.main_picture.Pixel(5, 3), 0xFF112233u);

  Click("File>Save");
  EXPECT_FALSE(form().DocumentModified());
  EXPECT_FALSE(form().autosave().store().HasRecovery());
  EXPECT_EQ(StateFiles(), 0u);
}

TEST_F(RecoveryTest, ANormalEndRemovesTheRecovery) {
  Start();
  OpenPicture("photo.bmp");
  ChangeAndWait(0xFF112233u);
  EXPECT_EQ(StateFiles(), 3u);  // project, name, lock
  app.reset();
  EXPECT_EQ(StateFiles(), 0u);
}

// A state folder that cannot be written is reported once, however many
// writes fail, and never stops the editing.
TEST_F(RecoveryTest, AFailingRecoveryIsReportedOnce) {
  std::ofstream(folder / "plain") << "x";
  ::setenv("XDG_STATE_HOME", (folder / "plain").c_str(), 1);
  Start();
  OpenPicture("photo.bmp");
  for (Color32 color : {0xFF000001u, 0xFF000002u, 0xFF000003u}) ChangeAndWait(color);
  const std::string text = out.str();
  const std::string report = "error: The unsaved work could not be kept for recovery";
  const std::size_t first = text.find(report);
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find(report, first + 1), std::string::npos) << text;
  EXPECT_NE(text.find("Not a directory", first), std::string::npos) << text;
  EXPECT_EQ(form().MainPicture().Pixel(0, 0), 0xFF000003u);
}

// Yes restores the picture as a modified document under its old name, and
// Save then asks where to write instead of writing over the old file.
TEST_F(RecoveryTest, YesRestoresTheWorkUnderItsOldNameAndSaveAsks) {
  const std::string old_file = WritePicture("photo.bmp");
  LeaveRecovery(old_file);
  services.QueueAsk(Answer::kYes);
  Start();
  EXPECT_NE(
      out.str().find("dialog: ask \"The editor did not close normally. Unsaved changes from "),
      std::string::npos);
  EXPECT_NE(out.str().find(" were kept for\n\"" + old_file + "\".\nRestore them?"),
            std::string::npos)
      << out.str();
  EXPECT_EQ(form().MainPicture().Width(), 5);
  EXPECT_EQ(form().MainPicture().Pixel(4, 2), 0xFF0000FFu);
  EXPECT_TRUE(form().DocumentModified());
  EXPECT_EQ(form().status_panels[0], old_file);
  EXPECT_FALSE(fs::exists(State() / "crashed.kvr"));
  EXPECT_TRUE(form().autosave().store().HasRecovery()) << "kept until saved";

  const auto old_bytes = ReadFileBytes(old_file);
  Click("File>Save");  // the save dialog is cancelled
  EXPECT_NE(out.str().find("dialog: save \"Save As\" index 1 -> cancel"), std::string::npos)
      << out.str();
  EXPECT_EQ(ReadFileBytes(old_file), old_bytes);
  EXPECT_TRUE(form().DocumentModified());
}

TEST_F(RecoveryTest, NoRemovesTheWorkAndCancelKeepsItForNextTime) {
  LeaveRecovery("");
  services.QueueAsk(Answer::kCancel);
  Start();
  EXPECT_NE(out.str().find(" were kept for\nan untitled picture.\nRestore them?"),
            std::string::npos);
  EXPECT_TRUE(form().MainPicture().Empty());
  EXPECT_TRUE(fs::exists(State() / "crashed.kvr"));
  app.reset();
  EXPECT_TRUE(fs::exists(State() / "crashed.kvr"));

  services.QueueAsk(Answer::kNo);
  Start();
  EXPECT_TRUE(form().MainPicture().Empty());
  EXPECT_EQ(StateFiles(), 0u);
}

// A damaged recovery is refused with the reader's message and removed, as it
// would fail the same way at every start; the editor starts empty.
TEST_F(RecoveryTest, ADamagedRecoveryIsRefusedAndRemoved) {
  LeaveRecovery("a.jpg", "not a project at all");
  services.QueueAsk(Answer::kYes);
  Start();
  EXPECT_NE(out.str().find("error: "), std::string::npos) << out.str();
  EXPECT_TRUE(form().MainPicture().Empty());
  EXPECT_FALSE(form().DocumentModified());
  EXPECT_EQ(StateFiles(), 0u);
}

}  // namespace
}  // namespace lumetta
