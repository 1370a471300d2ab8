/*
 * Tests the layer stack commands on a Document: selecting, reordering, cloning, deleting,
 * flattening, converting the main picture to a layer and resetting. The fixture sizes the main
 * picture to 200 x 100 white and adds bitmap layers tagged by letter, so Stack() can spell the
 * order from the bottom as a string. Selection is checked two ways: through the rubber band layer,
 * shown as '*', which selecting puts on top, and through the layer panel controls that selecting
 * fills in.
 */
#include "core/document/layer_commands.h"

#include <gtest/gtest.h>

#include "core/document/composite.h"
#include "core/document/document_fixtures.h"

namespace lumetta {
namespace {

using testing::AddPictureLayer;
using testing::SameRect;

struct LayerCommandsTest : ::testing::Test {
  LayerCommandsTest() {
    doc.MainPicture().SetSize(200, 100);
    doc.MainPicture().Clear(kOpaqueWhite);
  }
  // The stack from the bottom, by a letter per layer ('*' for the band).
  std::string Stack() const {
    std::string s;
    for (const auto& layer : doc.Layers())
      s += layer->Kind() == LayerKind::kRubberband ? '*' : static_cast<char>('A' + layer->tag);
    return s;
  }
  // Adds a picture layer through AddPictureLayer (10 x 10 bitmap by default) and stores letter -
  // 'A' in its tag, so 'B' gets 1; Stack() turns the tag back into the letter.
  BitmapLayer& Named(char letter, FloatRect at = {0, 0, 10, 10}) {
    BitmapLayer& layer = AddPictureLayer(doc, at);
    layer.tag = letter - 'A';
    return layer;
  }
  Document doc;
};

// A single selection restacks, links the band to the layer and copies the layer's settings into
// the panel: master_alpha into the opacity slider, a nearest filter as an unchecked interpolate
// box, and the crop flag as the cropped box.
TEST_F(LayerCommandsTest, SelectingPutsTheBandOnTopAndFillsTheLayerPanel) {
  BitmapLayer& a = Named('A');
  a.bitmap.master_alpha = 99;
  a.bitmap.stretch_filter = StretchFilter::sfNearest;
  a.cropped = true;
  Named('B');
  doc.SelectLayer(&a);
  EXPECT_EQ(Stack(), "AB*");
  EXPECT_EQ(doc.RubberBand()->child, &a);
  EXPECT_EQ(doc.RubberBand()->min_width, 1);
  EXPECT_TRUE(doc.layer_panel.pnl_bitmap_layer.visible);
  EXPECT_EQ(doc.layer_panel.layer_opacity.position, 99);
  EXPECT_FALSE(doc.layer_panel.layer_interpolate.checked);
  EXPECT_TRUE(doc.layer_panel.cropped.checked);

  // Deselecting keeps the band, hidden and deaf; the next selection brings it back on top.
  doc.SelectLayer(nullptr);
  // A second deselect in a row leaves the stack as it was.
  doc.SelectLayer(nullptr);
  EXPECT_EQ(Stack(), "AB*");
  EXPECT_FALSE(doc.RubberBand()->visible);
  EXPECT_FALSE(doc.RubberBand()->mouse_events);
  EXPECT_FALSE(doc.layer_panel.pnl_bitmap_layer.visible);
  Named('C');
  // C is added while the hidden band sits at index 2, so C lands above it; selecting C at index 3
  // moves the band back over it.
  ASSERT_EQ(Stack(), "AB*C");
  doc.SelectLayer(doc.Layers().At(3));
  EXPECT_EQ(Stack(), "ABC*");
}

TEST_F(LayerCommandsTest, SelectingTheSelectedLayerAgainChangesNothing) {
  BitmapLayer& a = Named('A');
  doc.SelectLayer(&a);
  // SelectionSerial is read as a count of selection changes; reselecting the layer that is already
  // selected must not advance it.
  const unsigned serial = doc.SelectionSerial();
  doc.SelectLayer(&a);
  EXPECT_EQ(doc.SelectionSerial(), serial);
}

// A tool layer tagged kCropRectangleTag switches the panel to the crop controls instead of the
// bitmap ones.
TEST_F(LayerCommandsTest, ACropRectangleShowsTheCropPanel) {
  PositionedLayer& crop = doc.CreateToolLayer();
  crop.tag = kCropRectangleTag;
  doc.SelectLayer(&crop);
  EXPECT_TRUE(doc.layer_panel.crops.visible);
  EXPECT_FALSE(doc.layer_panel.pnl_bitmap_layer.visible);
}

TEST_F(LayerCommandsTest, ReorderMovesByTheEntryTagWithTheBandOnTop) {
  Named('A');
  BitmapLayer& b = Named('B');
  Named('C');
  doc.SelectLayer(&b);
  ASSERT_EQ(Stack(), "ABC*");
  // Each step runs on the stack left by the one before, so the table is an ordered sequence rather
  // than independent cases.
  const struct {
    ReorderMove move;
    const char* stack;
  } steps[] = {
      {ReorderMove::kBringToFront, "ACB*"},  // count - 2: just under the band
      {ReorderMove::kOneLevelUp, "ACB*"},    // the band stays the topmost layer
      {ReorderMove::kSendToBack, "BAC*"},   {ReorderMove::kOneLevelDown, "BAC*"},  // clamped at 0
      {ReorderMove::kOneLevelUp, "ABC*"},   {ReorderMove::kOneLevelDown, "BAC*"},
  };
  for (const auto& step : steps) {
    ReorderSelectedLayer(doc, step.move);
    EXPECT_EQ(Stack(), step.stack) << static_cast<int>(step.move);
  }
}

// The clone of A at (10,10)-(110,60) is offset by 30 on both axes to (40,40)-(140,90), goes in at
// index 1 just below the band, and is selected. Pixels and master_alpha carry over, but the
// clone's draw mode is dmBlend and its tag kPlainLayerTag, although the source had dmOpaque.
TEST_F(LayerCommandsTest, ClonesAPictureLayerThirtyPixelsOnAndSelectsIt) {
  BitmapLayer& a = Named('A', {10, 10, 110, 60});
  a.bitmap.master_alpha = 70;
  a.bitmap.draw_mode = DrawMode::dmOpaque;
  a.bitmap.SetPixel(3, 4, 0x80102030u);
  doc.SelectLayer(&a);
  CloneSelectedLayer(doc);
  ASSERT_EQ(doc.Layers().Count(), 3);
  BitmapLayer* clone = AsBitmapLayer(doc.Layers().At(1));
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(doc.Selected(), clone);
  EXPECT_EQ(doc.Layers().At(2), doc.RubberBand());
  EXPECT_TRUE(SameRect(clone->location, {40, 40, 140, 90}));
  EXPECT_TRUE(testing::SamePixels(clone->bitmap, a.bitmap));
  EXPECT_EQ(clone->bitmap.master_alpha, 70);
  EXPECT_EQ(clone->bitmap.draw_mode, DrawMode::dmBlend);
  EXPECT_EQ(clone->tag, kPlainLayerTag);
}

// A tool layer clones as a new tool layer tagged kEmptyToolLayerTag, not as a second crop
// rectangle. It is also moved 30 pixels on, so (5,6)-(25,16) becomes (35,36)-(55,46).
TEST_F(LayerCommandsTest, ClonesAToolLayerAsAnEmptyToolLayer) {
  PositionedLayer& crop = doc.CreateToolLayer();
  crop.tag = kCropRectangleTag;
  doc.SetLayerLocation(crop, {5, 6, 25, 16});
  doc.SelectLayer(&crop);
  CloneSelectedLayer(doc);
  PositionedLayer* clone = doc.Selected();
  ASSERT_NE(clone, &crop);
  EXPECT_EQ(clone->Kind(), LayerKind::kTool);
  EXPECT_EQ(clone->tag, kEmptyToolLayerTag);
  EXPECT_TRUE(SameRect(clone->location, {35, 36, 55, 46}));
  // Nothing selected: nothing to clone.
  doc.SelectLayer(nullptr);
  CloneSelectedLayer(doc);
  // A count of 3 is the crop, its clone and the band, so the clone attempt with nothing selected
  // added no layer.
  EXPECT_EQ(doc.Layers().Count(), 3);
}

TEST_F(LayerCommandsTest, DeleteDestroysTheLayerAndTellsTheStackChanged) {
  Named('A');
  BitmapLayer& b = Named('B');
  int told = 0;
  // on_restacked counts notifications; one delete may send more than one, hence EXPECT_GE, while a
  // delete with nothing selected sends none.
  doc.Layers().on_restacked = [&] { ++told; };
  doc.SelectLayer(&b);
  DeleteSelectedLayer(doc);
  EXPECT_GE(told, 1);
  EXPECT_EQ(Stack(), "A*");
  EXPECT_EQ(doc.Selected(), nullptr);
  told = 0;
  DeleteSelectedLayer(doc);
  EXPECT_EQ(told, 0);
}

TEST_F(LayerCommandsTest, ToolLayersAreCentredOnTheMiddleOfTheVisibleArea) {
  // 200 x 100 centred in 640 x 480: the middle of the client is picture (100, 50).
  EXPECT_TRUE(SameRect(doc.CreateToolLayer().location, {68, 18, 132, 82}));
  doc.MainPicture().SetSize(2000, 1000);
  doc.ScrollTo(100, 50);
  // With the 2000 x 1000 picture scrolled to (100, 50), the client middle (320, 240) is picture
  // (420, 290), and the 64 x 64 layer spans (388, 258)-(452, 322).
  EXPECT_TRUE(SameRect(doc.CreateToolLayer().location, {388, 258, 452, 322}));
}

// The stack before is crop, B (tag 1), second crop, band. Only the lowest crop goes, leaving B at
// 0, the second crop at 1 and the band. The selection is cleared even though the selected crop
// survives.
TEST_F(LayerCommandsTest, RemoveToolLayersDropsOnlyTheLowestCropRectangle) {
  PositionedLayer& first = doc.CreateToolLayer();
  first.tag = kCropRectangleTag;
  Named('B');
  PositionedLayer& second = doc.CreateToolLayer();
  second.tag = kCropRectangleTag;
  doc.SelectLayer(&second);
  doc.RemoveToolLayers();
  ASSERT_EQ(doc.Layers().Count(), 3);
  EXPECT_EQ(doc.Layers().At(0)->tag, 1);
  EXPECT_EQ(doc.Layers().At(1), &second);
  EXPECT_EQ(doc.Selected(), nullptr);
}

// A 2 x 2 red layer over (1,1)-(3,3) on a 4 x 4 white picture. After flattening, (1,1) and (2,2)
// are red and the rest stays white. No layer or band remains, and the main picture's filter ends
// as sfLinear.
TEST_F(LayerCommandsTest, FlattenMergesEveryLayerIntoTheMainPicture) {
  doc.MainPicture().SetSize(4, 4);
  doc.MainPicture().Clear(kOpaqueWhite);
  BitmapLayer& red = AddPictureLayer(doc, {1, 1, 3, 3}, 2, 2, 0xFFFF0000u);
  doc.SelectLayer(&red);
  FlattenLayers(doc);
  EXPECT_EQ(doc.Layers().Count(), 0);
  EXPECT_EQ(doc.RubberBand(), nullptr);
  EXPECT_EQ(doc.MainPicture().Pixel(1, 1), 0xFFFF0000u);
  EXPECT_EQ(doc.MainPicture().Pixel(2, 2), 0xFFFF0000u);
  EXPECT_EQ(doc.MainPicture().Pixel(0, 0), kOpaqueWhite);
  EXPECT_EQ(doc.MainPicture().Pixel(3, 1), kOpaqueWhite);
  EXPECT_EQ(doc.MainPicture().stretch_filter, StretchFilter::sfLinear);
}

// The half-transparent main picture moves into a selected layer covering (0,0)-(3,2), and its
// pixels come out opaque: 0x80112233 becomes 0xFF112233. The main picture is left transparent
// white in dmOpaque.
TEST_F(LayerCommandsTest, ConvertingThePictureLeavesATransparentWhiteCanvas) {
  Bitmap32& main = doc.MainPicture();
  main.SetSize(3, 2);
  main.Clear(0x80112233u);
  ConvertPictureToLayer(doc);
  BitmapLayer* layer = doc.SelectedBitmapLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(SameRect(layer->location, {0, 0, 3, 2}));
  EXPECT_EQ(layer->bitmap.Pixel(2, 1), 0xFF112233u);
  EXPECT_EQ(layer->bitmap.draw_mode, DrawMode::dmBlend);
  EXPECT_EQ(main.Pixel(0, 0), 0x00FFFFFFu);
  EXPECT_EQ(main.draw_mode, DrawMode::dmOpaque);
  // The document looks the same.
  const Bitmap32 composite = RenderComposite(doc);
  // The composite of the converted document still shows the opaque layer pixel where the main
  // picture had it.
  EXPECT_EQ(composite.Pixel(1, 1), 0xFF112233u);
}

// After SetScale(3), ResetDocument brings the view back to scale 1 and the zoom box text to 100%
// as well as emptying the stack.
TEST_F(LayerCommandsTest, ResetRemovesEveryLayerAndZoomsTo100) {
  Named('A');
  doc.SelectLayer(doc.Layers().At(0));
  doc.SetScale(3);
  doc.ResetDocument();
  EXPECT_EQ(doc.Layers().Count(), 0);
  EXPECT_EQ(doc.RubberBand(), nullptr);
  EXPECT_EQ(doc.Selected(), nullptr);
  EXPECT_EQ(doc.View().Scale(), 1);
  EXPECT_EQ(doc.zoom_box.scale_combo.text, "100%");
}

// on_change counts reports. Selecting alone reports none, and moving the band reports one and
// moves the selected layer with it. Deselecting reports none.
TEST_F(LayerCommandsTest, LayerChangesAreReportedButTheBandAloneIsNot) {
  int changes = 0;
  doc.on_change = [&] { ++changes; };
  BitmapLayer& a = Named('A');
  doc.SelectLayer(&a);
  EXPECT_EQ(changes, 0);
  doc.SetLayerLocation(*doc.RubberBand(), {1, 1, 11, 11});
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(SameRect(a.location, {1, 1, 11, 11}));
  doc.SelectLayer(nullptr);
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace lumetta
