// The previewing dialogs' common rule, on a dialog whose change adds 0x10
// to the blue of every pixel, so that a preview made on top of another
// shows as 0x20.
#include "core/history/previewing_form.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/document/document_fixtures.h"
#include "core/forms/scripted_services.h"

namespace lumetta {
namespace {

using testing::AddPictureLayer;

constexpr Color32 kFound = 0xFF000001u;
constexpr Color32 kPreviewed = 0xFF000011u;

class BlueDialog : public PreviewingForm {
 public:
  BlueDialog(Services& services, Document& doc, History& history)
      : PreviewingForm("TBlue", services, doc, history) {
    Register("Preview", preview, [this] { PreviewClick(); });
    Register("OK", ok, [this] { OkClick(); });
    Register("Cancel", cancel, [this] { CancelClick(); });
  }

  Button preview, ok, cancel;
  // The change throws once it has half changed the target.
  bool fails = false;

 private:
  void Preview() override {
    BitmapLayer* layer = doc_.SelectedBitmapLayer();
    Bitmap32& target = layer ? layer->bitmap : doc_.MainPicture();
    Color32* p = target.Bits();
    for (std::int64_t i = 0; i < target.PixelCount(); ++i) {
      if (fails && i == target.PixelCount() / 2) throw Error("The change failed.");
      p[i] += 0x10;
    }
    doc_.Changed();
  }
};

struct PreviewingFormTest : ::testing::Test {
  PreviewingFormTest() {
    doc.MainPicture().SetSize(4, 2);
    doc.MainPicture().Clear(kFound);
  }
  void Click(const char* name) { dialog.UserClick(*dialog.Find(name)); }
  Color32 Main() const { return doc.MainPicture().Pixel(3, 1); }

  std::ostringstream out;
  ScriptedServices services{out};
  Document doc;
  History history{doc};
  BlueDialog dialog{services, doc, history};
};

TEST_F(PreviewingFormTest, PreviewsStartFromTheCopyAndOkRecordsTheTargetAsFound) {
  dialog.Shown();
  Click("Preview");
  Click("Preview");
  EXPECT_EQ(Main(), kPreviewed);
  EXPECT_FALSE(history.CanUndo());
  Click("OK");
  EXPECT_FALSE(dialog.IsShowing());
  EXPECT_EQ(Main(), kPreviewed);
  EXPECT_EQ(history.undo_slot.kind, HistoryKind::kEffect);
  history.Undo();
  EXPECT_EQ(Main(), kFound);
}

// A layer's snapshot keeps its place too, since a change may grow it.
TEST_F(PreviewingFormTest, OkOnALayerRecordsItsGeometry) {
  BitmapLayer& layer = AddPictureLayer(doc, {1, 1, 3, 3}, 2, 2, kFound);
  doc.SelectLayer(&layer);
  dialog.Shown();
  Click("OK");
  EXPECT_EQ(layer.bitmap.Pixel(1, 1), kPreviewed);
  EXPECT_EQ(Main(), kFound);
  EXPECT_EQ(history.undo_slot.kind, HistoryKind::kGeom);
  history.Undo();
  EXPECT_EQ(layer.bitmap.Pixel(1, 1), kFound);
}

TEST_F(PreviewingFormTest, EveryCloseButOkPutsTheTargetBackAndRecordsNothing) {
  for (ModalResult close_by : {ModalResult::kCancel, ModalResult::kClose}) {
    dialog.Shown();
    Click("Preview");
    dialog.Close(close_by);
    EXPECT_EQ(Main(), kFound);
    EXPECT_FALSE(history.CanUndo());
  }
  dialog.Shown();
  Click("Preview");
  Click("Cancel");
  EXPECT_FALSE(dialog.IsShowing());
  EXPECT_EQ(Main(), kFound);
}

// The change failing at OK leaves the target as found, the undo slot with
// the command before, and the dialog open for another try.
TEST_F(PreviewingFormTest, AChangeFailingAtOkTakesItsRecordBack) {
  doc.MainPicture().Clear(0xFF000000u);  // a command before, which made kFound
  history.RecordEffectUndo();
  doc.MainPicture().Clear(kFound);
  dialog.Shown();
  Click("Preview");
  dialog.fails = true;
  EXPECT_THROW(Click("OK"), Error);
  EXPECT_TRUE(dialog.IsShowing());
  EXPECT_EQ(Main(), kFound);
  EXPECT_EQ(doc.MainPicture().Pixel(0, 0), kFound);
  dialog.Close(ModalResult::kCancel);
  history.Undo();
  EXPECT_EQ(Main(), 0xFF000000u);
}

}  // namespace
}  // namespace lumetta
