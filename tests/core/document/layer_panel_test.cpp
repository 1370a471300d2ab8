/*
 * Tests the layer panel handlers against a 50 x 30 picture layer shown over (10.4, 10.6)-(30.5,
 * 20.5). The fixture selects that layer, so the band and the panel refer to it. Each handler reads
 * one panel control, writes the matching field of the selected bitmap layer and sets doc.modified.
 */
#include "core/document/layer_panel.h"

#include <gtest/gtest.h>

#include "core/document/document_fixtures.h"

namespace lumetta {
namespace {

using testing::AddPictureLayer;
using testing::SameRect;

struct LayerPanelTest : ::testing::Test {
  LayerPanelTest() {
    doc.MainPicture().SetSize(100, 100);
    // Fractional edges let the rescale test check the rounding on each side separately.
    layer = &AddPictureLayer(doc, {10.4f, 10.6f, 30.5f, 20.5f}, 50, 30, 0xFF102030u);
    doc.SelectLayer(layer);
  }
  Document doc;
  BitmapLayer* layer;
};

TEST_F(LayerPanelTest, ControlsActOnTheSelectedPictureLayerAndMarkModified) {
  doc.layer_panel.layer_opacity.position = 128;
  LayerOpacityChange(doc);
  EXPECT_EQ(layer->bitmap.master_alpha, 128);
  doc.layer_panel.layer_interpolate.checked = false;
  LayerInterpolateClick(doc);
  EXPECT_EQ(layer->bitmap.stretch_filter, StretchFilter::sfNearest);
  doc.layer_panel.cropped.checked = true;
  CroppedClick(doc);
  EXPECT_TRUE(layer->cropped);
  EXPECT_TRUE(doc.modified);

  // Without a picture layer only the flag is set.
  doc.SelectLayer(nullptr);
  // With nothing selected the handler leaves the old layer's 128 alone but still sets modified.
  doc.modified = false;
  doc.layer_panel.layer_opacity.position = 7;
  LayerOpacityChange(doc);
  EXPECT_EQ(layer->bitmap.master_alpha, 128);
  EXPECT_TRUE(doc.modified);
}

TEST_F(LayerPanelTest, ResetScaleShowsTheBitmapAtOneToOne) {
  LayerResetScaleClick(doc);
  // Resetting the scale keeps the top-left corner and gives the location the bitmap's own 50 x 30:
  // 10.4 + 50 and 10.6 + 30; the band follows.
  EXPECT_TRUE(SameRect(layer->location, {10.4f, 10.6f, 60.4f, 40.6f}));
  EXPECT_TRUE(SameRect(doc.RubberBand()->location, layer->location));
}

TEST_F(LayerPanelTest, RescaleBakesTheShownSizeIntoThePixels) {
  // Rounded: left 10, right 30 (30.5 to even), top 11, bottom 20 (20.5 to even): 20 x 9.
  layer->bitmap.SetPixel(49, 29, 0xFFFFFFFFu);
  // After resampling to the rounded 20 x 9, (0, 0) still holds the fill colour. The location keeps
  // its fractional top-left and takes the new whole size: 10.4 + 20 and 10.6 + 9.
  LayerRescaleClick(doc);
  EXPECT_EQ(layer->bitmap.Width(), 20);
  EXPECT_EQ(layer->bitmap.Height(), 9);
  EXPECT_EQ(layer->bitmap.Pixel(0, 0), 0xFF102030u);
  EXPECT_EQ(layer->bitmap.draw_mode, DrawMode::dmBlend);
  EXPECT_TRUE(SameRect(layer->location, {10.4f, 10.6f, 30.4f, 19.6f}));
}

}  // namespace
}  // namespace lumetta
