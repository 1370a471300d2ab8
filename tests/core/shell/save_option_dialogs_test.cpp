/*
 * Drives the JPEG quality dialog and the GIF color-count dialog through ScriptedServices, setting
 * and clicking controls by name as a user would. Each dialog hands what it would save to its
 * save_target callback, so the tests capture the written value instead of a file. modal_loop
 * scripts what happens while ShowModal runs, and the returned result shows how the dialog closed.
 * Both dialogs live in the fixture for the whole test, which is how a choice is seen to persist
 * from one showing to the next.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/forms/scripted_services.h"
#include "core/shell/compress_dialog.h"
#include "core/shell/gif_type_dialog.h"

namespace lumetta {
namespace {

struct SaveOptionDialogsTest : ::testing::Test {
  std::ostringstream out;
  ScriptedServices services{out};
  // Both dialogs are built over the same services, so services must be declared before them.
  TCompress compress{services};
  TGifType gif{services};

  void Set(Form& form, const std::string& name, const std::string& value) {
    form.UserSet(*form.Find(name), value);
  }
  void Click(Form& form, const std::string& name) { form.UserClick(*form.Find(name)); }
  // Collects the three controls' values so a single comparison checks that they agree; ImageWidth
  // accepts fractional input, as the 12.6 case shows, so its value is cast.
  std::vector<int> Shown() const {
    return {static_cast<int>(compress.ImageWidth.value), compress.UpDown1.position,
            compress.TrackBar1.position};
  }
};

TEST_F(SaveOptionDialogsTest, CompressStartsAtSeventyAndKeepsItsThreeControlsEqual) {
  EXPECT_EQ(compress.caption, " JPEG Compression");
  EXPECT_EQ(Shown(), (std::vector<int>{70, 70, 70}));
  Set(compress, "TrackBar1", "40");
  EXPECT_EQ(Shown(), (std::vector<int>{40, 40, 40}));
  Set(compress, "UpDown1", "41");
  EXPECT_EQ(Shown(), (std::vector<int>{41, 41, 41}));
  Set(compress, "ImageWidth", "150");  // beyond the range: the largest quality
  EXPECT_EQ(Shown(), (std::vector<int>{100, 100, 100}));
  // Fractional input rounds to the nearest whole quality, 12.6 to 13.
  Set(compress, "ImageWidth", "12.6");
  EXPECT_EQ(Shown(), (std::vector<int>{13, 13, 13}));
  // Zero lies below the range and is raised to 1, the lowest quality.
  Set(compress, "TrackBar1", "0");
  EXPECT_EQ(Shown(), (std::vector<int>{1, 1, 1}));
}

TEST_F(SaveOptionDialogsTest, CompressSaveWritesWithTheQualityThenCloses) {
  std::vector<int> written;
  compress.save_target = [&](int quality) { written.push_back(quality); };
  services.modal_loop = [&](Form& form) {
    Set(form, "TrackBar1", "85");
    Click(form, "Save");
  };
  EXPECT_EQ(services.ShowModal(compress), ModalResult::kOk);
  EXPECT_EQ(written, std::vector<int>{85});
  // The dialog keeps the last quality for the rest of the run.
  services.modal_loop = [&](Form& form) { Click(form, "Save"); };
  services.ShowModal(compress);
  EXPECT_EQ(written, (std::vector<int>{85, 85}));
}

TEST_F(SaveOptionDialogsTest, ClosingWithoutSaveWritesNothing) {
  int writes = 0;
  compress.save_target = [&](int) { ++writes; };
  gif.save_target = [&](GifDepth) { ++writes; };
  services.modal_loop = [](Form& form) { form.Close(ModalResult::kClose); };
  EXPECT_EQ(services.ShowModal(compress), ModalResult::kClose);
  EXPECT_EQ(services.ShowModal(gif), ModalResult::kClose);
  EXPECT_EQ(writes, 0);
}

TEST_F(SaveOptionDialogsTest, AFailedWriteLeavesTheDialogOpen) {
  compress.save_target = [](int) { throw Error("Cannot write the file \"x.jpg\": disk full."); };
  // Shown marks the dialog as open without a modal loop, so IsShowing can be checked after the
  // throw.
  compress.Shown();
  EXPECT_THROW(Click(compress, "Save"), Error);
  EXPECT_TRUE(compress.IsShowing());
  // With no target at all, Save still raises an Error instead of closing the dialog.
  compress.save_target = nullptr;
  EXPECT_THROW(Click(compress, "Save"), Error);
  EXPECT_TRUE(compress.IsShowing());
}

TEST_F(SaveOptionDialogsTest, GifTypeSavesWithTheCheckedColorCount) {
  EXPECT_EQ(gif.caption, "Save As GIF Image");
  EXPECT_EQ(gif.Panel1.caption, "This image contains 321424 colors.");
  EXPECT_EQ(gif.Depth(), GifDepth::kAuto);
  std::vector<GifDepth> written;
  gif.save_target = [&](GifDepth depth) { written.push_back(depth); };
  const std::pair<const char*, GifDepth> choices[] = {{"RadioButton1", GifDepth::kBlackAndWhite},
                                                      {"RadioButton2", GifDepth::kHalftone256},
                                                      {"RadioButton3", GifDepth::kVga16},
                                                      {"RadioButton4", GifDepth::kAuto}};
  for (auto [radio, depth] : choices) {
    // The radio name is copied into an init-capture because a structured binding cannot be
    // captured by a lambda before C++20.
    services.modal_loop = [&, name = radio](Form& form) {
      Click(form, name);
      Click(form, "Save");
    };
    EXPECT_EQ(services.ShowModal(gif), ModalResult::kOk);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back(), depth) << radio;
  }
  // Checking one count unchecks the others, and the choice stays for the run.
  Click(gif, "RadioButton3");
  EXPECT_FALSE(gif.RadioButton4.checked);
  services.modal_loop = [&](Form& form) { Click(form, "Save"); };
  services.ShowModal(gif);
  EXPECT_EQ(written.back(), GifDepth::kVga16);
}

}  // namespace
}  // namespace lumetta
