/*
 * Tests free rotation of the selected picture layer: the bounding size from TurnedSizeOf, the
 * bitmap and location from RotateSelectedLayer under nearest and bilinear sampling, and the TPovor
 * dialog's angle input, previews, cancel and OK with undo. The fixture's layer is blue in its left
 * quarter and green elsewhere. After a turn, a pixel's colour tells which side of the source it
 * came from.
 */
#include "core/geometry/free_rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "core/document/document_fixtures.h"
#include "core/forms/scripted_services.h"
#include "core/geometry/rotate_form.h"

namespace lumetta {
namespace {

using testing::AddPictureLayer;
using testing::SamePixels;
using testing::SameRect;

constexpr Color32 kBlue = 0xFF0000FFu;
constexpr Color32 kGreen = 0xFF00FF00u;

// The expected sizes match w·|cos| + h·|sin| by h·|cos| + w·|sin|. At 45 degrees both are 150 ×
// 0.70711 = 106.066, and -180 gives back 100 x 50.
TEST(TurnedSizeTest, SizesOfTheWorkedAngles) {
  const TurnedSize right = TurnedSizeOf(100, 50, 90);
  EXPECT_NEAR(right.width, 50, 1e-4);
  EXPECT_NEAR(right.height, 100, 1e-4);
  const TurnedSize diagonal = TurnedSizeOf(100, 50, 45);
  EXPECT_NEAR(diagonal.width, 106.066, 1e-3);
  EXPECT_NEAR(diagonal.height, 106.066, 1e-3);
  const TurnedSize back = TurnedSizeOf(100, 50, -180);
  EXPECT_NEAR(back.width, 100, 1e-4);
  EXPECT_NEAR(back.height, 50, 1e-4);
}

// A 100 x 50 layer shown at its own size: its left quarter blue, the rest green.
struct FreeRotationTest : ::testing::Test {
  FreeRotationTest() {
    doc.MainPicture().SetSize(300, 300);
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 100; ++x) layer.bitmap.Row(y)[x] = x < 25 ? kBlue : kGreen;
    doc.SelectLayer(&layer);
  }
  Document doc;
  History history{doc};
  // The layer's location 10..110 by 20..70 equals its 100 x 50 bitmap size, so it starts at scale
  // 1.
  BitmapLayer& layer = AddPictureLayer(doc, {10, 20, 110, 70}, 100, 50);
};

TEST_F(FreeRotationTest, AQuarterTurnClockwiseCarriesTheLeftEdgeToTheTop) {
  for (TransformSampling sampling : {TransformSampling::kNearest, TransformSampling::kBilinear}) {
    // Each sampling rebuilds the bitmap and location, because the previous pass rotated them.
    layer.bitmap = [&] {
      Bitmap32 b(100, 50);
      for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) b.Row(y)[x] = x < 25 ? kBlue : kGreen;
      return b;
    }();
    layer.bitmap.draw_mode = DrawMode::dmBlend;
    doc.SetLayerLocation(layer, {10, 20, 110, 70});
    // A clockwise quarter turn gives 50 x 100 and keeps the top-left corner (10, 20), so the right
    // edge is 60 and the bottom is 120. Blue from the old left quarter now sits at the top.
    RotateSelectedLayer(doc, 90, sampling);
    ASSERT_EQ(layer.bitmap.Width(), 50);
    ASSERT_EQ(layer.bitmap.Height(), 100);
    EXPECT_NEAR(layer.location.right, 60, 1e-3);
    EXPECT_NEAR(layer.location.bottom, 120, 1e-3);
    EXPECT_EQ(layer.bitmap.Pixel(25, 10), kBlue);
    EXPECT_EQ(layer.bitmap.Pixel(25, 80), kGreen);
    // Columns 0 and 49 lie in the 2-pixel outer band that the rotation leaves transparent.
    EXPECT_EQ(layer.bitmap.Pixel(0, 50) >> 24, 0u);   // the old bottom edge's band
    EXPECT_EQ(layer.bitmap.Pixel(49, 50) >> 24, 0u);  // the old top edge's band
    EXPECT_EQ(layer.bitmap.draw_mode, DrawMode::dmBlend);
  }
}

TEST_F(FreeRotationTest, FortyFiveDegreesLeaveTransparentCorners) {
  RotateSelectedLayer(doc, 45, TransformSampling::kBilinear);
  // The bitmap is 106 x 106 in whole pixels while the location keeps the exact 106.066. The rubber
  // band follows the layer, the four corners are transparent and the centre stays green.
  EXPECT_EQ(layer.bitmap.Width(), 106);
  EXPECT_EQ(layer.bitmap.Height(), 106);
  EXPECT_NEAR(layer.location.Width(), 106.066, 1e-3);
  EXPECT_TRUE(SameRect(doc.RubberBand()->location, layer.location));
  for (auto [x, y] : {std::pair{0, 0}, std::pair{105, 0}, std::pair{0, 105}, std::pair{105, 105}})
    EXPECT_EQ(layer.bitmap.Pixel(x, y) >> 24, 0u) << x << "," << y;
  EXPECT_EQ(layer.bitmap.Pixel(53, 53), kGreen);
}

// At 0 degrees every pixel maps onto itself: only the 2-pixel band changes.
TEST_F(FreeRotationTest, NoAngleStillClearsTheOuterBand) {
  Bitmap32 expected = layer.bitmap;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 100; ++x)
      if (x < 2 || y < 2 || x >= 98 || y >= 48) expected.Row(y)[x] &= 0x00FFFFFFu;
  RotateSelectedLayer(doc, 0, TransformSampling::kBilinear);
  EXPECT_TRUE(SamePixels(layer.bitmap, expected));
}

TEST_F(FreeRotationTest, TheShownSizeIsBakedInFirst) {
  // At half size, a 90-degree turn gives 25 x 50, so the bitmap is first resampled to its shown 50
  // x 25.
  doc.SetLayerLocation(layer, {10, 20, 60, 45});  // shown at half size
  RotateSelectedLayer(doc, 90, TransformSampling::kNearest);
  EXPECT_EQ(layer.bitmap.Width(), 25);
  EXPECT_EQ(layer.bitmap.Height(), 50);
}

struct RotateFormTest : FreeRotationTest {
  // Each test starts with the dialog already shown over the fixture's selected layer.
  RotateFormTest() { dialog.Shown(); }
  void Set(const char* name, const std::string& value) {
    dialog.UserSet(*dialog.Find(name), value);
  }
  void Click(const char* name) { dialog.UserClick(*dialog.Find(name)); }
  std::ostringstream out;
  ScriptedServices services{out};
  TPovor dialog{services, doc, history};
};

TEST_F(RotateFormTest, TypingGoesThroughEveryPrefix) {
  // A lone "-" leaves the angle at 0. "-300" is out of range, so the angle keeps -30 and the range
  // message is written to out. Text that is not a number throws, and moving the Angle control
  // rewrites Edit1.
  Set("Edit1", "-");
  EXPECT_EQ(dialog.Angle.position, 0);
  Set("Edit1", "-3");
  Set("Edit1", "-30");
  EXPECT_EQ(dialog.Angle.position, -30);
  Set("Edit1", "-300");
  EXPECT_EQ(dialog.Angle.position, -30);
  EXPECT_NE(out.str().find(TPovor::kRangeMessage), std::string::npos);
  EXPECT_THROW(Set("Edit1", "1x"), Error);
  Set("Angle", "45");
  EXPECT_EQ(dialog.Edit1.text, "45");
}

TEST_F(RotateFormTest, PreviewsStartFromTheCopyAndTheTitleBarActsAsCancel) {
  const Bitmap32 before = layer.bitmap;
  Set("Angle", "90");
  // Two previews of 90 degrees give 50 wide, not 100, so each preview starts from the untouched
  // copy. Closing by the title bar restores the pixels and location and records nothing.
  Click("Button3");
  Click("Button3");
  EXPECT_EQ(layer.bitmap.Width(), 50);
  dialog.Close(ModalResult::kClose);
  EXPECT_TRUE(SamePixels(layer.bitmap, before));
  EXPECT_TRUE(SameRect(layer.location, {10, 20, 110, 70}));
  EXPECT_FALSE(history.CanUndo());
}

TEST_F(RotateFormTest, OkRecordsTheUnrotatedLayerForUndo) {
  const Bitmap32 before = layer.bitmap;
  Set("Angle", "90");
  Click("Button3");
  // Button4 applies and closes, recording the unrotated layer as a geometry undo, and redo gives
  // back the rotated size and location.
  Click("Button4");
  EXPECT_FALSE(dialog.IsShowing());
  EXPECT_EQ(history.undo_slot.kind, HistoryKind::kGeom);
  history.Undo();
  EXPECT_TRUE(SamePixels(layer.bitmap, before));
  EXPECT_TRUE(SameRect(layer.location, {10, 20, 110, 70}));
  history.Redo();
  EXPECT_EQ(layer.bitmap.Width(), 50);
  EXPECT_NEAR(layer.location.bottom, 120, 1e-3);
}

}  // namespace
}  // namespace lumetta
