/*
 * Tests quarter turns and flips of whole bitmaps and of the selected layer. A 3 x 2 bitmap whose
 * six pixels all differ, one half transparent and one fully transparent, lets each expected result
 * be written out by hand. A turn of the layer swaps its location's sides and records a geometry
 * undo, while a flip keeps the location and records an effect undo.
 */
#include "core/geometry/layer_turns.h"

#include <gtest/gtest.h>

#include "core/document/document_fixtures.h"
#include "core/image/quarter_turns.h"

namespace lumetta {
namespace {

using testing::AddPictureLayer;
using testing::MakeBitmap;
using testing::SamePixels;
using testing::SameRect;

// 3 x 2, every pixel different:  a b c
//                                d e f
constexpr Color32 a = 0xFF00000Au, b = 0xFF00000Bu, c = 0x8000000Cu;
// c is half transparent and d fully transparent, so the checks show these pixels move unchanged
// rather than being dropped or blended.
constexpr Color32 d = 0x0000000Du, e = 0xFF00000Eu, f = 0xFF00000Fu;
Bitmap32 ThreeByTwo() { return MakeBitmap(3, 2, {a, b, c, d, e, f}); }

TEST(QuarterTurnsTest, MovePixelsAsWorkedByHand) {
  // Clockwise, the left column read bottom to top (d, a) becomes the top row. FlipRows swaps the
  // rows, and FlipColumns reverses each row.
  EXPECT_TRUE(SamePixels(TurnClockwise(ThreeByTwo()), MakeBitmap(2, 3, {d, a, e, b, f, c})));
  EXPECT_TRUE(SamePixels(TurnCounterClockwise(ThreeByTwo()), MakeBitmap(2, 3, {c, f, b, e, a, d})));
  EXPECT_TRUE(SamePixels(FlipRows(ThreeByTwo()), MakeBitmap(3, 2, {d, e, f, a, b, c})));
  EXPECT_TRUE(SamePixels(FlipColumns(ThreeByTwo()), MakeBitmap(3, 2, {c, b, a, f, e, d})));
}

// Four clockwise turns, a turn and its reverse, and two equal flips each give the source back, and
// draw_mode and master_alpha carry through the turns.
TEST(QuarterTurnsTest, FourTurnsOrTwoFlipsGiveThePictureBack) {
  Bitmap32 source = ThreeByTwo();
  source.draw_mode = DrawMode::dmBlend;
  source.master_alpha = 77;
  Bitmap32 turned = source;
  for (int i = 0; i < 4; ++i) turned = TurnClockwise(turned);
  EXPECT_TRUE(SamePixels(turned, source));
  EXPECT_EQ(turned.draw_mode, DrawMode::dmBlend);
  EXPECT_EQ(turned.master_alpha, 77);
  EXPECT_TRUE(SamePixels(TurnCounterClockwise(TurnClockwise(source)), source));
  EXPECT_TRUE(SamePixels(FlipRows(FlipRows(source)), source));
  EXPECT_TRUE(SamePixels(FlipColumns(FlipColumns(source)), source));
}

struct LayerTurnsTest : ::testing::Test {
  LayerTurnsTest() {
    doc.MainPicture().SetSize(200, 200);
    layer.bitmap = ThreeByTwo();
    layer.bitmap.draw_mode = DrawMode::dmBlend;
    doc.SelectLayer(&layer);
  }
  Document doc;
  History history{doc};
  // The location is 100 x 50 while the bitmap is 3 x 2, so the turn test shows the location's own
  // sides being swapped.
  BitmapLayer& layer = AddPictureLayer(doc, {10, 20, 110, 70});
};

TEST_F(LayerTurnsTest, QuarterTurnSwapsTheLocationsSidesAndUndoesAsGeometry) {
  // 100 x 50 at (10, 20) becomes 50 x 100 at the same corner. The rubber band follows, and the
  // layer stays selected.
  TurnSelectedLayer(doc, history, true);
  EXPECT_TRUE(SameRect(layer.location, {10, 20, 60, 120}));
  EXPECT_TRUE(SameRect(doc.RubberBand()->location, {10, 20, 60, 120}));
  EXPECT_EQ(doc.Selected(), &layer);
  EXPECT_EQ(history.undo_slot.kind, HistoryKind::kGeom);
  history.Undo();
  EXPECT_TRUE(SamePixels(layer.bitmap, ThreeByTwo()));
  EXPECT_TRUE(SameRect(layer.location, {10, 20, 110, 70}));
  history.Redo();
  EXPECT_TRUE(SamePixels(layer.bitmap, TurnClockwise(ThreeByTwo())));
  EXPECT_TRUE(SameRect(layer.location, {10, 20, 60, 120}));
}

TEST_F(LayerTurnsTest, FlipsKeepSemiTransparentPixelsAndUndoAsEffects) {
  FlipSelectedLayer(doc, history, false);
  EXPECT_TRUE(SamePixels(layer.bitmap, MakeBitmap(3, 2, {c, b, a, f, e, d})));
  EXPECT_TRUE(SameRect(layer.location, {10, 20, 110, 70}));
  EXPECT_EQ(history.undo_slot.kind, HistoryKind::kEffect);
  history.Undo();
  EXPECT_TRUE(SamePixels(layer.bitmap, ThreeByTwo()));
  history.Redo();
  FlipSelectedLayer(doc, history, true);
  // After undo and redo the bitmap is column-flipped again, so flipping its rows as well reverses
  // all six pixels.
  EXPECT_TRUE(SamePixels(layer.bitmap, MakeBitmap(3, 2, {f, e, d, c, b, a})));
}

TEST_F(LayerTurnsTest, WithoutAPictureLayerNothingIsRecorded) {
  doc.SelectLayer(nullptr);
  // With nothing selected both calls throw, record no undo and leave the bitmap as it was.
  EXPECT_THROW(TurnSelectedLayer(doc, history, false), Error);
  EXPECT_THROW(FlipSelectedLayer(doc, history, true), Error);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_TRUE(SamePixels(layer.bitmap, ThreeByTwo()));
}

}  // namespace
}  // namespace lumetta
