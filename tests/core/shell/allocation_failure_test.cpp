// A command that runs out of memory half-way leaves the document, its
// layers, both undo slots, the baseline, the recent list and "modified"
// exactly as they were: each command is run with the first, then the second,
// then every further pixel allocation failing, until it gets through.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/effects/catalog.h"
#include "core/image/allocation_faults.h"
#include "core/io/picture_files.h"
#include "core/shell/shell_fixture.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::SamePixels;
using testing::Solid;

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Everything a failed command must leave alone.
struct Snapshot {
  Bitmap32 main, baseline, undo, redo;
  HistoryKind undo_kind, redo_kind;
  std::vector<Bitmap32> layers;
  std::vector<std::string> recent;
  bool modified;
  std::string file_name;
};

struct AllocationFailureTest : testing::ShellFixture {
  void SetUp() override {
    ShellFixture::SetUp();
    Start();
    SaveBmp32(Solid(8, 6, 0xFF336699u), Path("photo.bmp"));
    services.QueueOpen(Path("photo.bmp"));
    form().mnFileOpenClick();
    BitmapLayer& layer = doc().AddBitmapLayer();
    layer.bitmap = Solid(3, 2, 0xFF00FF00u);
    layer.location = {1, 1, 4, 3};
    // Both slots full: a change undone, then another change.
    History& history = form().history();
    history.RecordEffectUndo();
    form().MainPicture().Clear(0xFF000000u);
    history.Undo();
    history.RecordEffectUndo();
    form().MainPicture().Row(0)[0] = 0xFFFFFFFFu;
    doc().Changed();
  }

  Snapshot Take() {
    Snapshot s{form().MainPicture(),
               form().history().baseline_picture,
               form().history().undo_slot.bitmap,
               form().history().redo_slot.bitmap,
               form().history().undo_slot.kind,
               form().history().redo_slot.kind,
               {},
               form().recent_files().Lines(),
               form().DocumentModified(),
               form().open_file_name};
    for (const auto& layer : doc().Layers())
      if (const BitmapLayer* picture = AsBitmapLayer(layer.get()))
        s.layers.push_back(picture->bitmap);
    return s;
  }

  static void ExpectSame(const Snapshot& a, const Snapshot& b, int failing) {
    SCOPED_TRACE("allocation " + std::to_string(failing) + " failed");
    EXPECT_TRUE(SamePixels(a.main, b.main));
    EXPECT_TRUE(SamePixels(a.baseline, b.baseline));
    EXPECT_EQ(a.undo_kind, b.undo_kind);
    EXPECT_EQ(a.redo_kind, b.redo_kind);
    EXPECT_TRUE(SamePixels(a.undo, b.undo));
    EXPECT_TRUE(SamePixels(a.redo, b.redo));
    ASSERT_EQ(a.layers.size(), b.layers.size());
    for (std::size_t i = 0; i < a.layers.size(); ++i)
      EXPECT_TRUE(SamePixels(a.layers[i], b.layers[i]));
    EXPECT_EQ(a.recent, b.recent);
    EXPECT_EQ(a.modified, b.modified);
    EXPECT_EQ(a.file_name, b.file_name);
  }

  // Runs `command` with allocation 0, 1, 2... failing; returns how many
  // failed before it got through (with nothing failing).
  int FailEachAllocation(const std::function<void()>& command) {
    for (int failing = 0; failing < 64; ++failing) {
      const Snapshot before = Take();
      out.str("");
      FailPixelAllocationAfter(failing);
      try {
        command();
      } catch (const Error& e) {
        services.ShowError(e.what());
      }
      FailPixelAllocationAfter(-1);

      if (out.str().find("Not enough memory") == std::string::npos) return failing;
      ExpectSame(before, Take(), failing);
      if (::testing::Test::HasFailure()) return failing;
    }
    ADD_FAILURE() << "the command never got through";
    return -1;
  }
};

TEST_F(AllocationFailureTest, OpeningAPicture) {
  SavePng(Solid(5, 7, 0xFF112233u), Path("other.png"));
  const int failures = FailEachAllocation([&] {
    services.QueueAsk(Answer::kNo);
    services.QueueOpen(Path("other.png"));
    Click("mnFileOpen");
  });
  // The decoded picture is the one allocation: the baseline shares it.
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(SamePixels(form().MainPicture(), Solid(5, 7, 0xFF112233u)));
}

TEST_F(AllocationFailureTest, PreviewingAndApplyingAnEffect) {
  form().UserSet(*form().Find("EFBox"), std::to_string(kDistortionCategory));
  form().effects_panel().Prev.items.resize(9, "thumbnail");
  EXPECT_GT(FailEachAllocation([&] { form().UserDoubleClick(*form().Find("Prev"), 1); }), 0);
  EXPECT_EQ(FailEachAllocation([&] { Click("APP"); }), 0);
}

TEST_F(AllocationFailureTest, PastingAPicture) {
  services.clipboard = Solid(2, 2, 0xFFABCDEFu);
  // The pasted picture shares the clipboard's pixels until it is changed.
  EXPECT_EQ(FailEachAllocation([&] {
              services.QueueAsk(Answer::kNo);
              Click("N47");
            }),
            0);
}

TEST_F(AllocationFailureTest, SavingKeepsTheOldFile) {
  SaveBmp32(Solid(2, 2, 0xFF000000u), Path("saved.bmp"));
  const std::string old_bytes = FileBytes(Path("saved.bmp"));
  const int failures = FailEachAllocation([&] {
    EXPECT_EQ(FileBytes(Path("saved.bmp")), old_bytes);
    services.QueueSave(Path("saved.bmp"), 1);
    Click("N3");
  });
  EXPECT_GE(failures, 0);
  EXPECT_FALSE(form().DocumentModified());
}

}  // namespace
}  // namespace lumetta
