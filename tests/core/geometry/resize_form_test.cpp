/*
 * Tests the TRasm resize dialog: its width and height boxes keep the ratio taken at FormActivate,
 * a derived side is held within the boxes' range, and OK resamples the picture and scales the
 * layers under a size undo. The fixture fills a 1000 x 500 picture with one colour and activates
 * the dialog directly.
 */
#include "core/geometry/resize_form.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/document/document_fixtures.h"
#include "core/forms/scripted_services.h"

namespace lumetta {
namespace {

using testing::AddPictureLayer;
using testing::SameRect;

struct ResizeFormTest : ::testing::Test {
  ResizeFormTest() {
    doc.MainPicture().SetSize(1000, 500);
    doc.MainPicture().Clear(0xFF102030u);
    dialog.FormActivate();
  }
  void Set(const char* name, const std::string& value) {
    dialog.UserSet(*dialog.Find(name), value);
  }
  std::ostringstream out;
  ScriptedServices services{out};
  Document doc;
  History history{doc};
  TRasm dialog{services, doc, history};
};

// With ratio 2, "101" gives 202. Setting UpDown1 to 10 moves Edit1 and derives Edit2 = 5. With
// Prop off, Edit2 no longer follows.
TEST_F(ResizeFormTest, TheOtherSideFollowsByTheRatioTakenAtActivation) {
  EXPECT_EQ(dialog.Edit1.value, 1000);
  EXPECT_EQ(dialog.Edit2.value, 500);
  EXPECT_EQ(dialog.Resample.ValueText(), "Nearest");
  Set("Edit1", "333");  // 333 / 2 = 166.5, rounded half to even
  EXPECT_EQ(dialog.Edit2.value, 166);
  Set("Edit2", "101");
  EXPECT_EQ(dialog.Edit1.value, 202);
  Set("UpDown1", "10");
  EXPECT_EQ(dialog.Edit1.value, 10);
  EXPECT_EQ(dialog.Edit2.value, 5);
  Set("Prop", "off");
  Set("Edit1", "700");
  EXPECT_EQ(dialog.Edit2.value, 5);
}

TEST_F(ResizeFormTest, DerivedSidesStayWithinTheBoxesRange) {
  doc.MainPicture().SetSize(10000, 10);
  // Activating again takes the new 1000 : 1 ratio.
  dialog.FormActivate();
  Set("Edit1", "400");  // 400 / 1000 = 0.4 would empty the picture
  // 0.4 is raised to 1. Edit2 = 20 would derive 20000, so Edit1 is held at 10000.
  EXPECT_EQ(dialog.Edit2.value, 1);
  Set("Edit2", "9");  // 9000 stays; 20 would give 20000
  EXPECT_EQ(dialog.Edit1.value, 9000);
  Set("Edit2", "20");
  EXPECT_EQ(dialog.Edit1.value, 10000);
}

TEST_F(ResizeFormTest, OkResamplesMovesTheLayersAndUndoesAsSize) {
  BitmapLayer& layer = AddPictureLayer(doc, {100, 100, 300, 200});
  Set("Edit1", "500");
  Set("Resample", "Spline");
  // Halving to 500 x 250 scales the layer's location by the same factor, 100..300 by 100..200 to
  // 50..150 by 50..100. The flat colour survives the spline up to the last pixel.
  dialog.UserClick(*dialog.Find("Button1"));
  EXPECT_EQ(doc.MainPicture().Width(), 500);
  EXPECT_EQ(doc.MainPicture().Height(), 250);
  EXPECT_EQ(doc.MainPicture().Pixel(499, 249), 0xFF102030u);
  EXPECT_TRUE(SameRect(layer.location, {50, 50, 150, 100}));
  EXPECT_EQ(layer.bitmap.Width(), 10);
  EXPECT_EQ(history.undo_slot.kind, HistoryKind::kSize);
  history.Undo();
  EXPECT_EQ(doc.MainPicture().Width(), 1000);
  EXPECT_TRUE(SameRect(layer.location, {100, 100, 300, 200}));
  history.Redo();
  EXPECT_EQ(doc.MainPicture().Height(), 250);
  EXPECT_TRUE(SameRect(layer.location, {50, 50, 150, 100}));
}

TEST_F(ResizeFormTest, TheSameSizeChangesNothingButTheUndoSlot) {
  BitmapLayer& layer = AddPictureLayer(doc, {1, 2, 3, 4});
  // OK at the unchanged 1000 x 500 leaves the picture and layer alone but still fills the undo
  // slot with a size entry.
  dialog.UserClick(*dialog.Find("Button1"));
  EXPECT_EQ(doc.MainPicture().Width(), 1000);
  EXPECT_TRUE(SameRect(layer.location, {1, 2, 3, 4}));
  EXPECT_EQ(history.undo_slot.kind, HistoryKind::kSize);
}

}  // namespace
}  // namespace lumetta
