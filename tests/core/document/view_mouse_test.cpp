/*
 * Tests ViewMouse, which turns presses and moves in control coordinates into selections, drags and
 * colour picks on a Document. A 50 x 30 layer at (10,10)-(60,40) sits on a 200 x 100 picture, and
 * At() adds the picture's control offset so points can be given in picture coordinates at 100%. A
 * drag runs from MouseDown through MouseMove until MouseUp, and moves after that do nothing.
 */
#include "core/document/view_mouse.h"

#include <gtest/gtest.h>

#include "core/document/document_fixtures.h"

namespace lumetta {
namespace {

using testing::AddPictureLayer;
using testing::SameRect;

// A 200 x 100 picture at 100% in 640 x 480 sits at control (220, 190).
struct ViewMouseTest : ::testing::Test {
  ViewMouseTest() {
    doc.MainPicture().SetSize(200, 100);
    layer = &AddPictureLayer(doc, {10, 10, 60, 40}, 50, 30);
  }
  // 220 and 190 are (640 - 200) / 2 and (480 - 100) / 2.
  PointF At(double x, double y) const { return {220 + x, 190 + y}; }
  Document doc;
  ViewMouse mouse{doc};
  BitmapLayer* layer;
};

TEST_F(ViewMouseTest, PressSelectsAndDragsTheLayerAndABareClickDeselects) {
  mouse.MouseDown(MouseButton::kLeft, {}, At(20, 20));
  EXPECT_EQ(doc.Selected(), layer);
  // A move of (10, 5) from the press point shifts both the layer and the band by the same amount.
  mouse.MouseMove({}, At(30, 25));
  mouse.MouseUp();
  EXPECT_TRUE(SameRect(layer->location, {20, 15, 70, 45}));
  EXPECT_TRUE(SameRect(doc.RubberBand()->location, {20, 15, 70, 45}));
  mouse.MouseMove({}, At(90, 90));
  EXPECT_TRUE(SameRect(layer->location, {20, 15, 70, 45}));

  // A press on the picture but outside the moved layer deselects, and so does a press outside the
  // picture at control (5, 5).
  mouse.MouseDown(MouseButton::kLeft, {}, At(150, 80));
  EXPECT_EQ(doc.Selected(), nullptr);
  mouse.MouseDown(MouseButton::kLeft, {}, {5, 5});
  EXPECT_EQ(doc.Selected(), nullptr);
}

TEST_F(ViewMouseTest, DraggingAHandleResizesAndZoomScalesTheDrag) {
  doc.SetScale(2);  // drawn 400 x 200 at (120, 140)
  doc.SelectLayer(layer);
  // The bottom-right handle of the band (140, 160)-(240, 220) is at (239, 219).
  EXPECT_EQ(mouse.DragStateAt({239, 219}), DragState::kBottomRight);
  EXPECT_EQ(mouse.DragStateAt({190, 190}), DragState::kMove);
  mouse.MouseDown(MouseButton::kLeft, {}, {239, 219});
  // A control drag of (20, 10) is (10, 5) in the picture at scale 2, so the bottom-right corner
  // moves to (70, 45).
  mouse.MouseMove({}, {259, 229});
  mouse.MouseUp();
  EXPECT_TRUE(SameRect(layer->location, {10, 10, 70, 45}));
}

// A right press selects but starts no drag, so the later move leaves the location alone.
TEST_F(ViewMouseTest, RightClickSelectsWithoutDragging) {
  mouse.MouseDown(MouseButton::kRight, {}, At(20, 20));
  EXPECT_EQ(doc.Selected(), layer);
  mouse.MouseMove({}, At(40, 40));
  EXPECT_TRUE(SameRect(layer->location, {10, 10, 60, 40}));
}

// Selecting a different layer by mouse removes the crop rectangle from the stack, while clicking
// the crop itself keeps it selected.
TEST_F(ViewMouseTest, ClickingAnotherLayerDropsTheCropRectangle) {
  PositionedLayer& crop = doc.CreateToolLayer();
  crop.tag = kCropRectangleTag;
  doc.SetLayerLocation(crop, {100, 10, 150, 60});
  // Clicking the crop rectangle itself keeps it.
  mouse.MouseDown(MouseButton::kLeft, {}, At(120, 30));
  mouse.MouseUp();
  EXPECT_EQ(doc.Selected(), &crop);
  mouse.MouseDown(MouseButton::kLeft, {}, At(20, 20));
  EXPECT_EQ(doc.Selected(), layer);
  EXPECT_FALSE(doc.Layers().Contains(&crop));
}

TEST_F(ViewMouseTest, ABareClickAlsoDropsTheCropRectangle) {
  PositionedLayer& crop = doc.CreateToolLayer();
  crop.tag = kCropRectangleTag;
  doc.SelectLayer(&crop);
  // (190, 95) is on the picture but outside both the layer and the 64 x 64 crop around (100, 50).
  mouse.MouseDown(MouseButton::kLeft, {}, At(190, 95));
  EXPECT_EQ(doc.Selected(), nullptr);
  EXPECT_EQ(doc.Layers().Count(), 2);  // the picture layer and the band
}

TEST_F(ViewMouseTest, PickingReadsTheSelectedLayersPixelAsOpaque) {
  // Bitmap 50 x 30 over (10, 10)-(60, 40): picture (31, 22) is bitmap (21, 12).
  layer->bitmap.SetPixel(21, 12, 0x40ABCDEFu);
  doc.SelectLayer(layer);
  Color32 picked = 0;
  mouse.on_color_picked = [&](Color32 c) { picked = c; };
  mouse.picking_color = true;
  mouse.MouseDown(MouseButton::kLeft, {}, At(31, 22));
  // The picked colour comes out with alpha 0xFF. Picking happens once: it clears picking_color and
  // keeps the selection.
  EXPECT_EQ(picked, 0xFFABCDEFu);
  EXPECT_FALSE(mouse.picking_color);
  EXPECT_EQ(doc.Selected(), layer);
  // Outside the layer, LayerPixelAt gives the bitmap's outer_color.
  EXPECT_EQ(LayerPixelAt(*layer, {200, 200}), layer->bitmap.outer_color);
}

// Deselecting and reselecting between the press and the move cancels the pending drag.
TEST_F(ViewMouseTest, ReselectingEndsADrag) {
  mouse.MouseDown(MouseButton::kLeft, {}, At(20, 20));
  doc.SelectLayer(nullptr);
  doc.SelectLayer(layer);
  mouse.MouseMove({}, At(40, 40));
  EXPECT_TRUE(SameRect(layer->location, {10, 10, 60, 40}));
}

}  // namespace
}  // namespace lumetta
