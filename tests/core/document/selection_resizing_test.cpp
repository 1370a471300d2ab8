/*
 * Tests the rules applied while the rubber band is dragged. A plain drag resizes freely, Shift
 * keeps a picture layer's bitmap aspect or a crop rectangle's chosen ratio, and Ctrl resizes about
 * the old centre; the pure helpers CropRatio and DraggedLocation are tested too. The fixture wires
 * doc.resizing_handler to OnSelectionResizing and copies any returned text into status.
 * ViewMouse::DragBand drives each drag, so the handler sees the old and new location of every
 * move.
 */
#include "core/document/selection_resizing.h"

#include <gtest/gtest.h>

#include "core/document/document_fixtures.h"
#include "core/document/rubber_band.h"
#include "core/document/view_mouse.h"

namespace lumetta {
namespace {

using testing::AddPictureLayer;
using testing::SameRect;

constexpr Modifiers kNone{};
// Modifiers lists Shift first and Ctrl second, as these constants set them.
constexpr Modifiers kShift{true, false, false};
constexpr Modifiers kCtrl{false, true, false};

// The main form's wiring: the band's handler runs the rules and shows the
// crop size.
struct ResizingTest : ::testing::Test {
  ResizingTest() {
    doc.MainPicture().SetSize(300, 200);
    doc.resizing_handler = [this](const FloatRect& old_location, FloatRect& new_location,
                                  DragState state, Modifiers modifiers) {
      // OnSelectionResizing may adjust new_location in place; it returns text only in some cases,
      // and the crop test reads that text as the size.
      if (auto s = OnSelectionResizing(doc, old_location, new_location, state, modifiers))
        status = *s;
    };
  }
  Document doc;
  ViewMouse mouse{doc};
  std::string status;
};

// A plain right-edge drag of 21 widens (10,10)-(50,30) to right 71. A Shift move only shifts it by
// (5,-5), and neither marks the document modified.
TEST_F(ResizingTest, WithoutAModifierOrWhenMovingTheBandResizesFreely) {
  BitmapLayer& layer = AddPictureLayer(doc, {10, 10, 50, 30}, 40, 20);
  doc.SelectLayer(&layer);
  mouse.DragBand(DragState::kRight, 21, 0, kNone);
  EXPECT_TRUE(SameRect(layer.location, {10, 10, 71, 30}));
  mouse.DragBand(DragState::kMove, 5, -5, kShift);
  EXPECT_TRUE(SameRect(layer.location, {15, 5, 76, 25}));
  EXPECT_FALSE(doc.modified);
}

TEST_F(ResizingTest, ShiftKeepsThePictureLayersAspect) {
  // Bitmap 40 x 20: r = 2. Width 61 gives a height of round(30.5) = 30 (halves to even).
  BitmapLayer& layer = AddPictureLayer(doc, {10, 10, 50, 30}, 40, 20);
  doc.SelectLayer(&layer);
  mouse.DragBand(DragState::kRight, 21, 0, kShift);
  // The aspect rule also marks the document modified.
  EXPECT_TRUE(SameRect(layer.location, {10, 10, 71, 40}));
  EXPECT_TRUE(doc.modified);
  // "Соблюдать пропорции" off: the modifier alone changes nothing.
  doc.layer_panel.propos.checked = false;
  // With propos unchecked, a further 9 only widens to 80 and the height stays 30.
  mouse.DragBand(DragState::kRight, 9, 0, kShift);
  EXPECT_TRUE(SameRect(layer.location, {10, 10, 80, 40}));
}

// Turning propos off keeps the Shift aspect rule out of the Ctrl cases.
TEST_F(ResizingTest, CtrlResizesAboutTheOldCentreWithHalfSizesOfAtLeastTwo) {
  doc.layer_panel.propos.checked = false;
  BitmapLayer& layer = AddPictureLayer(doc, {10, 20, 50, 40}, 40, 20);
  doc.SelectLayer(&layer);
  // Centre (30, 30); the right edge at 60 gives a half-width of 30.
  mouse.DragBand(DragState::kRight, 10, 0, kCtrl);
  EXPECT_TRUE(SameRect(layer.location, {0, 20, 60, 40}));
  // The corner dragged to (59, 29): half-sizes 1 and 1 become 2 and 2.
  mouse.DragBand(DragState::kTopLeft, 59, 9, kCtrl);
  EXPECT_TRUE(SameRect(layer.location, {28, 28, 32, 32}));
}

TEST_F(ResizingTest, CropRectangleShowsItsSizeAndKeepsTheChosenRatio) {
  PositionedLayer& crop = doc.CreateToolLayer();
  crop.tag = kCropRectangleTag;
  doc.SetLayerLocation(crop, {0, 0, 64, 64});
  doc.SelectLayer(&crop);
  std::string item = "16 : 9";
  bool portrait = false;
  // crop_ratio is read on every drag, so changing item and portrait between drags changes the
  // rule.
  doc.crop_ratio = [&] { return CropRatio(item, portrait); };
  // 100 / 1.778 = 56.24.
  mouse.DragBand(DragState::kRight, 36, 0, kShift);
  // status reads 100x64 while the height ends at 56, so the text shows the size before the ratio
  // adjusts it.
  EXPECT_EQ(status, "100x64");
  EXPECT_TRUE(SameRect(crop.location, {0, 0, 100, 56}));
  // 100 / 0.562429696287964 = 177.8.
  portrait = true;
  mouse.DragBand(DragState::kRight, 0, 0, kShift);
  EXPECT_EQ(status, "100x56");
  EXPECT_TRUE(SameRect(crop.location, {0, 0, 100, 178}));
  item = "Free";
  // With Free the ratio is nullopt, so a bottom drag of -78 from 178 just leaves 100 x 100.
  mouse.DragBand(DragState::kBottom, 0, -78, kShift);
  EXPECT_TRUE(SameRect(crop.location, {0, 0, 100, 100}));
}

// Portrait flips a ratio to its reciprocal: 1 / 1.618 for the golden mean and 10 / 15 for 10 x 15,
// while 15 x 21 in landscape is 21 / 15 = 1.4.
TEST(CropRatioTest, TableOfItems) {
  EXPECT_EQ(CropRatio("Free", false), std::nullopt);
  EXPECT_EQ(CropRatio("1 : 1", true), 1.0);
  EXPECT_EQ(CropRatio("Golden Mean", false), 1.618);
  EXPECT_EQ(CropRatio("Golden Mean", true), 0.6180469715698393);
  EXPECT_EQ(CropRatio("10 x 15", true), 0.6666666666666666);
  EXPECT_EQ(CropRatio("15 x 21", false), 1.4);
}

// The trailing 1, 1 act as the minimum size. Dragging the left edge 100 to the right stops at 49,
// one short of the right edge at 50. A bottom-right drag of (-5,-30) stops the bottom at 21. kMove
// shifts all four edges.
TEST(DraggedLocationTest, EdgesStopAtTheMinimumSize) {
  const FloatRect start{10, 20, 50, 40};
  EXPECT_TRUE(SameRect(DraggedLocation(start, DragState::kLeft, 100, 0, 1, 1), {49, 20, 50, 40}));
  EXPECT_TRUE(
      SameRect(DraggedLocation(start, DragState::kBottomRight, -5, -30, 1, 1), {10, 20, 45, 21}));
  EXPECT_TRUE(SameRect(DraggedLocation(start, DragState::kMove, -3, 4, 1, 1), {7, 24, 47, 44}));
}

}  // namespace
}  // namespace lumetta
