#include <gtest/gtest.h>

#include <sstream>

#include "core/adjust/balance_form.h"
#include "core/adjust/brightness_form.h"
#include "core/document/document_fixtures.h"
#include "core/forms/scripted_services.h"

namespace lumetta {
namespace {

using testing::AddPictureLayer;
using testing::SamePixels;

constexpr Color32 kGray60 = 0xFF3C3C3Cu;

struct AdjustmentFormsTest : ::testing::Test {
  AdjustmentFormsTest() {
    doc.MainPicture().SetSize(4, 3);
    doc.MainPicture().Clear(kGray60);
  }
  // As the menu command shows a dialog: the snapshot first.
  void Show(Form& dialog) {
    history.RecordEffectUndo();
    dialog.Shown();
  }
  void Set(Form& dialog, const char* name, const std::string& value) {
    dialog.UserSet(*dialog.Find(name), value);
  }
  void Click(Form& dialog, const char* name) { dialog.UserClick(*dialog.Find(name)); }
  Color32 Main() const { return doc.MainPicture().Pixel(3, 2); }

  std::ostringstream out;
  ScriptedServices services{out};
  Document doc;
  History history{doc};
  TBrid brid{services, doc, history};
  TGamma gamma{services, doc, history};
};

// 60 brightened by 100: 60 + 6000 div 255 = 83; contrast 100 pushes it away
// from 127 by 44 * 100 div 255 = 17: 66. The other order: 60 - 26 = 34,
// then 34 + 13 = 47. Each release starts again from the copy.
TEST_F(AdjustmentFormsTest, TheGaugeReleasedLastIsAppliedLast) {
  Show(brid);
  Set(brid, "GaugeBar2", "100");
  EXPECT_EQ(Main(), 0xFF222222u);  // contrast alone: 34
  Set(brid, "GaugeBar1", "100");
  EXPECT_EQ(Main(), 0xFF424242u);
  Set(brid, "GaugeBar2", "100");
  EXPECT_EQ(Main(), 0xFF2F2F2Fu);
  Click(brid, "Button3");
  EXPECT_EQ(Main(), kGray60);
  EXPECT_EQ(brid.GaugeBar1.position, 0);
  EXPECT_EQ(brid.GaugeBar2.position, 0);
}

// Soft edges of a layer are put back bit for bit, however often previewed.
TEST_F(AdjustmentFormsTest, CancelPutsASemiTransparentLayerBackExactly) {
  BitmapLayer& layer = AddPictureLayer(doc, {0, 0, 2, 1}, 2, 1);
  layer.bitmap = testing::MakeBitmap(2, 1, {0x10FF8040u, 0x80204060u});
  layer.bitmap.draw_mode = DrawMode::dmBlend;
  const Bitmap32 before = layer.bitmap;
  doc.SelectLayer(&layer);
  Show(gamma);
  Set(gamma, "GaugeBar1", "40");
  Set(gamma, "Qval", "on");
  EXPECT_NE(layer.bitmap.Pixel(1, 0), before.Pixel(1, 0));
  Click(gamma, "Button3");
  Set(gamma, "GaugeBar3", "-20");
  gamma.Close(ModalResult::kCancel);
  EXPECT_TRUE(SamePixels(layer.bitmap, before));
  EXPECT_EQ(doc.MainPicture().Pixel(0, 0), kGray60);
}

TEST_F(AdjustmentFormsTest, OkKeepsTheAdjustmentAndEndsUndo) {
  Show(brid);
  Set(brid, "GaugeBar1", "100");
  Click(brid, "Button1");
  EXPECT_EQ(Main(), 0xFF535353u);  // 83
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(brid.IsShowing());
}

// Closing the balance other than by OK records the adjusted picture before
// putting it away, so Undo brings the adjustment back.
TEST_F(AdjustmentFormsTest, BalanceCancelLeavesTheAdjustmentInTheUndoSlot) {
  Show(gamma);
  Set(gamma, "GaugeBar1", "50");  // speed: red 60 + 50
  gamma.Close(ModalResult::kClose);
  EXPECT_EQ(Main(), kGray60);
  history.Undo();
  EXPECT_EQ(Main(), 0xFF6E3C3Cu);
}

}  // namespace
}  // namespace lumetta
