/*
 * Tests the view's painting and the document composite. The editor background is a board of
 * 8-pixel squares fixed to the buffer, or a solid opaque colour when the first option is false,
 * and the painter shows it only around the picture. RenderComposite and CompositeOf flatten the
 * main picture and picture layers without the board or tool layers. ScaledDraw must reproduce
 * Bitmap32::StretchOnto pixel for pixel inside a clip and touch nothing outside it.
 */
#include "core/document/view_paint.h"

#include <gtest/gtest.h>

#include "core/document/composite.h"
#include "core/document/document_fixtures.h"
#include "core/document/layer_commands.h"
#include "core/image/random.h"

namespace lumetta {
namespace {

using testing::AddPictureLayer;

TEST(EditorBackgroundTest, ChessSquaresOfEightStartingGrey) {
  Bitmap32 buffer(24, 17);
  PaintEditorBackground(buffer, buffer.BoundsRect(), {true, 0});
  const struct {
    int x, y;
    Color32 c;
  } cases[] = {{0, 0, kChessGrey},  {7, 7, kChessGrey},   {8, 0, kChessWhite},
               {0, 8, kChessWhite}, {8, 8, kChessGrey},   {15, 7, kChessWhite},
               {16, 0, kChessGrey}, {23, 16, kChessGrey}, {16, 9, kChessWhite}};
  // Squares are 8 pixels from the buffer origin and start grey, so (8, 8) is grey again and (15,
  // 7) white.
  for (const auto& c : cases) EXPECT_EQ(buffer.Pixel(c.x, c.y), c.c) << c.x << "," << c.y;
  // With the board off, the rect (2,2)-(5,5) takes the colour with alpha raised to 0xFF; (5, 5) is
  // outside the half-open rect and keeps the board.
  PaintEditorBackground(buffer, {2, 2, 5, 5}, {false, 0x00123456});
  EXPECT_EQ(buffer.Pixel(2, 2), 0xFF123456u);
  EXPECT_EQ(buffer.Pixel(5, 5), kChessGrey);
}

// Outside the picture the buffer shows the same board whatever the zoom and
// scroll.
TEST(EditorBackgroundTest, TheBoardDoesNotMoveWithZoomOrScroll) {
  Document doc;
  // A wide, flat picture leaves most of the 64 x 48 client outside it at every scale tried, and it
  // scrolls horizontally at the larger ones.
  doc.MainPicture().SetSize(3000, 10);
  doc.MainPicture().Clear(kOpaqueBlack);
  doc.SetClientSize(64, 48);
  Bitmap32 reference(64, 48);
  PaintEditorBackground(reference, reference.BoundsRect(), {true, 0});
  ViewPainter painter;
  for (float scale : {0.01f, 0.5f, 1.0f, 3.7f}) {
    for (int scroll : {0, 13, 500}) {
      doc.SetScale(scale);
      doc.ScrollTo(scroll, 0);
      Bitmap32 buffer(64, 48);
      painter.Paint(doc, {true, 0}, buffer, buffer.BoundsRect());
      const Rect picture = doc.View().PictureRect();
      for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
          // Only pixels outside the picture rect are compared with the reference board.
          if (picture.Contains(x, y)) continue;
          ASSERT_EQ(buffer.Pixel(x, y), reference.Pixel(x, y))
              << "scale " << scale << " scroll " << scroll << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(CompositeTest, HalfOpacityLayerBlendsAtHalfStrengthWithoutTheBoard) {
  Document doc;
  doc.MainPicture() = testing::MakeBitmap(3, 1, {kOpaqueBlack, kOpaqueWhite, kOpaqueWhite});
  BitmapLayer& red = AddPictureLayer(doc, {0, 0, 2, 1}, 2, 1, 0xFFFF0000u);
  red.bitmap.master_alpha = 128;
  doc.SelectLayer(&red);
  const Bitmap32 composite = RenderComposite(doc);
  // w = (255 * 128 + 128) shr 8 = 128; over black red 128, over white
  // green and blue 255 + ((0 - 255) * 128 + 128) shr 8 = 128.
  EXPECT_TRUE(testing::SamePixels(
      composite, testing::MakeBitmap(3, 1, {0xFF800000u, 0xFFFF8080u, kOpaqueWhite})));
  // The selected layer is no longer selected after RenderComposite.
  EXPECT_EQ(doc.Selected(), nullptr);
}

// The canvas is transparent white, and the layer made from it is moved right by 1, so column 0 of
// row 1 shows the bare canvas. The cropped green layer, half off the left edge, draws only the
// column inside the picture.
TEST(CompositeTest, TransparentCanvasStaysTransparentAndCroppedLayersStayInside) {
  Document doc;
  doc.MainPicture().SetSize(4, 2);
  doc.MainPicture().Clear(kOpaqueWhite);
  ConvertPictureToLayer(doc);
  doc.SetLayerLocation(*doc.Selected(), {1, 0, 5, 2});
  BitmapLayer& outside = AddPictureLayer(doc, {-1, 0, 1, 1}, 2, 1, 0xFF00FF00u);
  outside.cropped = true;
  const Bitmap32 composite = RenderComposite(doc);
  EXPECT_EQ(composite.Pixel(0, 1), 0x00FFFFFFu);
  EXPECT_EQ(composite.Pixel(1, 1), kOpaqueWhite);
  EXPECT_EQ(composite.Pixel(0, 0), 0xFF00FF00u);
  EXPECT_EQ(composite.Pixel(1, 0), kOpaqueWhite);
}

// A tool's frame is drawn by the view alone: the composite holds the
// document, with or without picture layers beside the tool.
TEST(CompositeTest, LeavesOutToolLayersWhateverElseTheStackHolds) {
  for (const bool with_picture_layer : {false, true}) {
    SCOPED_TRACE(with_picture_layer ? "beside a picture layer" : "the tool alone");
    Document doc;
    doc.MainPicture() = testing::MakeBitmap(2, 1, {kOpaqueBlack, kOpaqueWhite});
    if (with_picture_layer) AddPictureLayer(doc, {0, 0, 1, 1}, 1, 1, 0xFFFF0000u);
    PositionedLayer& tool = doc.CreateToolLayer();
    tool.location = {0, 0, 2, 1};
    // The tool paints its clip grey, so grey in the composite would mean the tool had been drawn.
    tool.on_paint = [](Bitmap32& buffer, const FloatRect&, const Rect& clip) {
      buffer.FillRect(clip.left, clip.top, clip.right, clip.bottom, 0xFF808080u);
    };
    doc.SelectLayer(&tool);
    const Bitmap32 expected =
        testing::MakeBitmap(2, 1, {with_picture_layer ? 0xFFFF0000u : kOpaqueBlack, kOpaqueWhite});
    EXPECT_TRUE(testing::SamePixels(CompositeOf(doc), expected));
    EXPECT_TRUE(testing::SamePixels(RenderComposite(doc), expected));
    // The view still shows the frame.
    Bitmap32 view(2, 1);
    ScalerScratch scratch;
    // PaintDocument with a default PictureMapping does draw the tool, so view pixel (1, 0) is
    // grey.
    PaintDocument(doc, view, PictureMapping{}, view.BoundsRect(), scratch);
    EXPECT_EQ(view.Pixel(1, 0), 0xFF808080u);
  }
}

// Each pixel gets a random alpha in the top byte and a random colour in the low 24 bits.
Bitmap32 Noise(int w, int h, RandomGenerator& random) {
  Bitmap32 b(w, h);
  for (int i = 0; i < w * h; ++i)
    b.Bits()[i] =
        static_cast<Color32>(random.Next(256)) << 24 | static_cast<Color32>(random.Next(0x1000000));
  return b;
}

// The view's scaler gives exactly the pixels of the general stretch, clip or
// not, and leaves everything outside the clip alone.
TEST(ScaledDrawTest, MatchesStretchOntoInsideTheClipOnly) {
  RandomGenerator random;
  const Bitmap32 background = Noise(23, 19, random);
  const struct {
    Rect dst_rect;
    Rect clip;
  } cases[] = {
      {{-3, -2, 31, 25}, {0, 0, 23, 19}},  // enlarged beyond the destination
      {{-3, -2, 31, 25}, {4, 5, 11, 17}},  // only part repainted
      {{1, 1, 4, 3}, {0, 0, 23, 19}},      // reduced
      {{2, 3, 9, 8}, {3, 0, 23, 6}},       // same size
      {{5, 0, 22, 3}, {0, 0, 23, 19}},     // wider, flatter
  };
  for (StretchFilter filter : {StretchFilter::sfNearest, StretchFilter::sfLinear}) {
    for (DrawMode mode : {DrawMode::dmOpaque, DrawMode::dmBlend}) {
      Bitmap32 src = Noise(7, 5, random);
      src.stretch_filter = filter;
      src.draw_mode = mode;
      src.master_alpha = 200;
      for (const auto& c : cases) {
        // expected is the background with StretchOnto's result copied in only inside the clip; the
        // rest stays as the background.
        Bitmap32 expected = background;
        Bitmap32 whole = background;
        src.StretchOnto(whole, c.dst_rect);
        for (int y = c.clip.top; y < c.clip.bottom; ++y)
          for (int x = c.clip.left; x < c.clip.right; ++x)
            expected.SetPixel(x, y, whole.Pixel(x, y));
        Bitmap32 got = background;
        ScalerScratch scratch;
        // A fresh ScalerScratch for each case, so nothing carries over between rectangles.
        ScaledDraw(src, got, c.dst_rect, c.clip, scratch);
        EXPECT_TRUE(testing::SamePixels(got, expected))
            << "filter " << static_cast<int>(filter) << " mode " << static_cast<int>(mode)
            << " rect " << c.dst_rect.left << "," << c.dst_rect.top << "," << c.dst_rect.right
            << "," << c.dst_rect.bottom;
      }
    }
  }
}

}  // namespace
}  // namespace lumetta
