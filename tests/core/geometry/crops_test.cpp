/*
 * Tests canvas cropping through a crop-rectangle tool layer, cropping of a selected picture layer,
 * the two crop forms TCropCanvas and TCropLa, and the gray crop preview. The fixture encodes each
 * main-picture pixel's position in its colour, so one pixel checked after a crop shows which
 * source pixel landed there. CropRectangle starts the canvas-crop tool and places its rectangle.
 * Crops made through History are checked for their undo slot kind and for undo and redo restoring
 * both the picture and the layer locations.
 */
#include "core/geometry/crops.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/document/document_fixtures.h"
#include "core/document/selection_resizing.h"
#include "core/document/view_paint.h"
#include "core/forms/scripted_services.h"
#include "core/geometry/crop_canvas_form.h"
#include "core/geometry/crop_layer_form.h"
#include "core/geometry/crop_previews.h"
#include "testing/progress_recorder.h"

namespace lumetta {
namespace {

using testing::AddPictureLayer;
using testing::MakeBitmap;
using testing::SamePixels;
using testing::SameRect;

// Every pixel of the main picture tells where it was: blue x, green y.
struct CropsTest : ::testing::Test {
  CropsTest() {
    Bitmap32& picture = doc.MainPicture();
    picture.SetSize(100, 100);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) picture.Row(y)[x] = MakeColor32(0, y, x);
    doc.SetClientSize(400, 400);
  }
  // StartCanvasCrop creates the rectangle layer, and the location is set through the document; the
  // reference lets a test move it further.
  PositionedLayer& CropRectangle(const FloatRect& at) {
    PositionedLayer& rectangle = StartCanvasCrop(doc);
    doc.SetLayerLocation(rectangle, at);
    return rectangle;
  }
  Document doc;
  History history{doc};
};

TEST_F(CropsTest, TheRectangleIsClippedAndTheLayersFollowThePicture) {
  BitmapLayer& layer = AddPictureLayer(doc, {10, 30, 50, 70});
  // The rectangle is clipped to the 100-wide picture, giving 100 x 60 from rows 20..80, so result
  // pixel (7, 0) came from (7, 20). The layer at rows 30..70 moves up by 20 to 10..50 and is
  // marked cropped.
  CropRectangle({-10, 20, 110, 80});
  ASSERT_EQ(doc.Selected()->tag, kCropRectangleTag);
  CropCanvas(doc, history);
  EXPECT_EQ(doc.MainPicture().Width(), 100);
  EXPECT_EQ(doc.MainPicture().Height(), 60);
  EXPECT_EQ(doc.MainPicture().Pixel(7, 0), MakeColor32(0, 20, 7));
  EXPECT_TRUE(SameRect(layer.location, {10, 10, 50, 50}));
  EXPECT_TRUE(layer.cropped);
  // A successful crop removes the rectangle tool layer and clears the selection.
  EXPECT_EQ(CanvasCropRectangle(doc), nullptr);
  EXPECT_EQ(doc.Selected(), nullptr);

  EXPECT_EQ(history.undo_slot.kind, HistoryKind::kCrop);
  // Undo restores both the full picture and the layer's old location, and redo applies both again.
  history.Undo();
  EXPECT_EQ(doc.MainPicture().Height(), 100);
  EXPECT_EQ(doc.MainPicture().Pixel(7, 0), MakeColor32(0, 0, 7));
  EXPECT_TRUE(SameRect(layer.location, {10, 30, 50, 70}));
  history.Redo();
  EXPECT_EQ(doc.MainPicture().Height(), 60);
  EXPECT_TRUE(SameRect(layer.location, {10, 10, 50, 50}));
}

// 0.6..10.4 rounds to columns 1..9: nine columns, none left empty.
TEST_F(CropsTest, TheSizeIsThatOfTheRoundedSourceRectangle) {
  // The top edge of 2 maps to result row 0, so row 2 of the result came from source row 4.
  CropRectangle({0.6f, 2, 10.4f, 5});
  CropCanvas(doc, history);
  ASSERT_EQ(doc.MainPicture().Width(), 9);
  EXPECT_EQ(doc.MainPicture().Pixel(0, 0), MakeColor32(0, 2, 1));
  EXPECT_EQ(doc.MainPicture().Pixel(8, 2), MakeColor32(0, 4, 9));
}

TEST_F(CropsTest, NothingToCutIsRefusedAndChangesNothing) {
  BitmapLayer& layer = AddPictureLayer(doc, {10, 30, 50, 70});
  // The rectangle lies wholly right of the picture, so clipping leaves nothing. After
  // RemoveToolLayers there is no rectangle at all. Both cases throw and leave the picture, the
  // layer and the history untouched.
  CropRectangle({120, 20, 180, 80});
  EXPECT_THROW(CropCanvas(doc, history), Error);
  doc.RemoveToolLayers();
  EXPECT_THROW(CropCanvas(doc, history), Error);
  EXPECT_EQ(doc.MainPicture().Width(), 100);
  EXPECT_TRUE(SameRect(layer.location, {10, 30, 50, 70}));
  EXPECT_FALSE(history.CanUndo());
}

TEST_F(CropsTest, TheToolWindowCropsForGoodAndKeepsItsRatio) {
  std::ostringstream out;
  ScriptedServices services{out};
  int crops = 0;
  // The window crops through the callback it is given; this one counts its calls and crops with
  // the same history.
  TCropCanvas window{services, doc, history, [&] {
                       ++crops;
                       CropCanvas(doc, history);
                     }};
  CropRectangle({10, 10, 50, 50});
  window.Shown();
  // Setting the ratio box and its checkbox stores the pair in the document as its crop ratio.
  window.UserSet(*window.Find("CropsP"), "16 : 9");
  window.UserSet(*window.Find("Obrat"), "on");
  EXPECT_EQ(doc.crop_ratio(), CropRatio("16 : 9", true));
  window.UserClick(*window.Find("Button1"));
  // The 10..50 rectangle leaves a 40-wide picture. Afterwards the history has nothing to undo, and
  // the window has closed.
  EXPECT_EQ(crops, 1);
  EXPECT_EQ(doc.MainPicture().Width(), 40);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(window.IsShowing());
  // A rectangle already gone: the window closes without cropping.
  window.Shown();
  // On the second showing the ratio box reads "Free", and the crop has already removed the
  // rectangle, so Button1 closes without calling the callback.
  EXPECT_EQ(window.CropsP.ValueText(), "Free");
  window.UserClick(*window.Find("Button1"));
  EXPECT_EQ(crops, 1);
  EXPECT_FALSE(window.IsShowing());
}

// A 100 x 50 layer shown twice its size keeps that scale when cut.
TEST_F(CropsTest, ALayerCutKeepsItsCornerAndScale) {
  // The 100 x 50 bitmap is shown at 200 x 100, twice its size.
  BitmapLayer& layer = AddPictureLayer(doc, {10, 10, 210, 110}, 100, 50);
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 100; ++x) layer.bitmap.Row(y)[x] = MakeColor32(0, y, x, 0x80);
  const Bitmap32 before = layer.bitmap;
  doc.SelectLayer(&layer);
  // The cut is given in bitmap pixels: 10..60 by 5..45 gives 50 x 40, with result pixel (0, 0)
  // from source (10, 5). The location keeps its corner (10, 10) and scale 2, giving 10..110 by
  // 10..90.
  CropSelectedLayer(doc, history, {10, 5, 60, 45});
  ASSERT_EQ(layer.bitmap.Width(), 50);
  ASSERT_EQ(layer.bitmap.Height(), 40);
  EXPECT_EQ(layer.bitmap.Pixel(0, 0), MakeColor32(0, 5, 10, 0x80));
  EXPECT_EQ(layer.bitmap.draw_mode, DrawMode::dmBlend);
  EXPECT_TRUE(SameRect(layer.location, {10, 10, 110, 90}));
  EXPECT_EQ(history.undo_slot.kind, HistoryKind::kGeom);
  history.Undo();
  EXPECT_TRUE(SamePixels(layer.bitmap, before));
  EXPECT_TRUE(SameRect(layer.location, {10, 10, 210, 110}));
  history.Redo();
  EXPECT_EQ(layer.bitmap.Width(), 50);
}

TEST_F(CropsTest, TheLayerCropDialogWorksOnADarkenedCopyInItsOwnView) {
  std::ostringstream out;
  ScriptedServices services{out};
  // The dialog keeps its own document. Its main picture is a darkened copy of the layer, shown in
  // its own view.
  TCropLa dialog{services, doc, history};
  BitmapLayer& layer = AddPictureLayer(doc, {0, 0, 100, 50}, 100, 50, 0xFFC8C8C8u);
  doc.SelectLayer(&layer);
  dialog.Shown();
  Document& own = dialog.CroposDocument();
  EXPECT_EQ(own.MainPicture().Pixel(0, 0), 0xFF636363u);  // 200 - 26000 div 255 = 99
  EXPECT_NEAR(own.View().Scale(), 5.77 / 1.1, 1e-5);      // 577 / 100 beats 401 / 50
  ASSERT_NE(dialog.Selection(), nullptr);
  EXPECT_EQ(own.Selected(), dialog.Selection());
  // The dialog's crop rectangle is the selection of its own document and starts 64 wide.
  EXPECT_FLOAT_EQ(dialog.Selection()->location.Width(), 64);
  own.SetLayerLocation(*dialog.Selection(), {20, 10, 70, 60});
  // Closing with kOk crops the real layer to the rectangle clipped to the layer. It records
  // nothing in the history, empties the dialog's document of layers and leaves the original layer
  // selected.
  dialog.Close(ModalResult::kOk);
  EXPECT_EQ(layer.bitmap.Width(), 50);
  EXPECT_EQ(layer.bitmap.Height(), 40);  // clipped to the layer's 50 rows
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(own.Layers().Count(), 0);
  EXPECT_EQ(doc.Selected(), &layer);
}

// The dialog repaints inside the command that opened it: a paint that told
// the progress bar would show it and the wait cursor. 99 + 99 * 200 div 255
// = 176 inside the rectangle, over the copy darkened to 99.
TEST_F(CropsTest, TheLayerCropDialogsViewPaintsWithoutTellingProgress) {
  std::ostringstream out;
  ScriptedServices services{out};
  TCropLa dialog{services, doc, history};
  doc.SelectLayer(&AddPictureLayer(doc, {0, 0, 100, 50}, 100, 50, 0xFFC8C8C8u));
  dialog.Shown();
  const Document& own = dialog.CroposDocument();
  Bitmap32 buffer(own.View().ClientWidth(), own.View().ClientHeight());
  testing::ProgressRecorder recorder;
  // The dialog's document is painted into a buffer sized to its view's client area while the
  // ProgressRecorder is alive, and no report may reach it.
  ViewPainter().Paint(own, EditorBackground{}, buffer, buffer.BoundsRect());
  EXPECT_TRUE(recorder.reports.empty()) << recorder.reports.size() << " reports";
  std::int64_t brightened = 0;
  // Pixels equal to 0xFFB0B0B0 are the brightened ones inside the rectangle, and more than 1000 of
  // them show that it was drawn.
  for (std::int64_t i = 0; i < buffer.PixelCount(); ++i)
    brightened += buffer.Bits()[i] == 0xFFB0B0B0u;
  EXPECT_GT(brightened, 1000);
}

TEST(CropPreviewsTest, OnlyTheRoundedRectangleWithinTheClipChanges) {
  // The top row is opaque red and the bottom row is fully transparent red.
  Bitmap32 buffer = MakeBitmap(4, 2,
                               {0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0x00FF0000u,
                                0x00FF0000u, 0x00FF0000u, 0x00FF0000u});
  // The vertical span -3..9 covers both rows. Column 1 turns an opaque gray in both rows, so the
  // transparent pixel becomes opaque too.
  PaintGrayPreview(buffer, {0.6f, -3, 3.4f, 9}, {0, 0, 2, 2});
  // Red 255 has intensity 255 * 61 shr 8 = 60; the rectangle is columns 1..2,
  // the clip stops at column 1.
  EXPECT_TRUE(SamePixels(buffer, MakeBitmap(4, 2,
                                            {0xFFFF0000u, 0xFF3C3C3Cu, 0xFFFF0000u, 0xFFFF0000u,
                                             0x00FF0000u, 0xFF3C3C3Cu, 0x00FF0000u, 0x00FF0000u})));
}

}  // namespace
}  // namespace lumetta
