/*
 * Tests for the document's one-level undo history, which holds one undo slot and one redo slot.
 * Each slot holds a snapshot of the main picture or of one layer, found by index, and a kind such
 * as effect, size, crop or geometry. Undo puts the undo slot's snapshot back and moves the state
 * it replaced into the redo slot, and Redo does the reverse. The tests drive History together with
 * the layer commands. They check that slot indices follow their layers through deletes, reorders,
 * tool-layer removal and resets, that a failed command can take its record back, and how previews,
 * baselines and saved bitmaps are restored.
 */
#include "core/history/history.h"

#include <gtest/gtest.h>

#include "core/document/document_fixtures.h"
#include "core/document/layer_commands.h"
#include "core/document/layer_geometry.h"
#include "core/history/preview_backup.h"

namespace lumetta {
namespace {

using testing::AddPictureLayer;
using testing::SameRect;

// Only the low byte differs, so each check can tell which snapshot a pixel came from.
constexpr Color32 kStart = 0xFF000001u;
constexpr Color32 kAfterA = 0xFF0000AAu;
constexpr Color32 kAfterB = 0xFF0000BBu;

// doc is declared before history, so the History is built on a finished document whose main
// picture is 2 x 1 and filled with kStart.
struct HistoryTest : ::testing::Test {
  HistoryTest() {
    doc.MainPicture().SetSize(2, 1);
    doc.MainPicture().Clear(kStart);
  }
  // An effect as the commands make it: a snapshot, then the change.
  void Effect(Color32 result) {
    history.RecordEffectUndo();
    doc.MainPicture().Clear(result);
  }
  // Clear fills the whole picture, so pixel (0, 0) stands for all of it.
  Color32 Main() const { return doc.MainPicture().Pixel(0, 0); }
  Document doc;
  History history{doc};
};

TEST_F(HistoryTest, TwoEffectsThenUndoUndoesOnlyTheSecond) {
  Effect(kAfterA);
  Effect(kAfterB);
  // The undo slot holds B's snapshot, which is kAfterA, so A's own snapshot of kStart is gone.
  history.Undo();
  EXPECT_EQ(Main(), kAfterA);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_TRUE(history.CanRedo());
  // With the undo slot empty, this Undo changes nothing and kStart cannot be reached.
  history.Undo();
  EXPECT_EQ(Main(), kAfterA);
}

TEST_F(HistoryTest, UndoAndRedoAlternate) {
  Effect(kAfterA);
  history.Undo();
  EXPECT_EQ(Main(), kStart);
  history.Redo();
  EXPECT_EQ(Main(), kAfterA);
  // Redo moved the snapshot back into the undo slot and left the redo slot empty, so the cycle can
  // repeat.
  EXPECT_TRUE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  history.Undo();
  EXPECT_EQ(Main(), kStart);
}

// Recording B does not empty the redo slot, so Redo brings back A's result.
TEST_F(HistoryTest, RedoAfterANewEffectBringsBackTheUndoneOne) {
  Effect(kAfterA);
  history.Undo();
  Effect(kAfterB);
  history.Redo();
  EXPECT_EQ(Main(), kAfterA);
  // The undo slot now holds the state Redo replaced, kAfterB, not B's snapshot of kStart.
  history.Undo();
  EXPECT_EQ(Main(), kAfterB);
}

TEST_F(HistoryTest, AFailedCommandGivesBackTheUndoSlotItReplaced) {
  Effect(kAfterA);
  // BeginCommand keeps the undo slot as it stands, so a command that records and then fails can
  // hand that slot back.
  history.BeginCommand();
  Effect(kAfterB);  // then the command fails
  // TakeBack restores the picture from the snapshot just taken (kAfterA) and puts back the kept
  // slot, whose snapshot is kStart.
  history.TakeBack();
  history.EndCommand();
  EXPECT_EQ(Main(), kAfterA);
  history.Undo();
  EXPECT_EQ(Main(), kStart);
  // Outside a command there is nothing kept to give back.
  Effect(kAfterB);
  // TakeBack still restores the picture from the snapshot (kStart), but with no kept slot it
  // leaves the undo slot empty.
  history.TakeBack();
  EXPECT_EQ(Main(), kStart);
  EXPECT_FALSE(history.CanUndo());
}

// The picture goes from 1000 x 800 to 500 x 400, a ratio of 2. Undo doubles every layer edge and
// the rubber band of the selected layer, so left 100 becomes 200, and Redo halves them again.
TEST_F(HistoryTest, UndoingAResizeScalesTheLayersByTheSizeRatio) {
  doc.MainPicture().SetSize(1000, 800);
  BitmapLayer& layer = AddPictureLayer(doc, {100, 100, 300, 200});
  doc.SelectLayer(&layer);
  history.RecordSizeUndo();
  doc.MainPicture().SetSize(500, 400);
  history.Undo();
  EXPECT_EQ(doc.MainPicture().Width(), 1000);
  EXPECT_EQ(doc.MainPicture().Height(), 800);
  EXPECT_TRUE(SameRect(layer.location, {200, 200, 600, 400}));
  EXPECT_TRUE(SameRect(doc.RubberBand()->location, {200, 200, 600, 400}));
  history.Redo();
  EXPECT_EQ(doc.MainPicture().Width(), 500);
  EXPECT_TRUE(SameRect(layer.location, {100, 100, 300, 200}));
  // After Redo a size record is back in the undo slot, so the resize can be undone again.
  EXPECT_EQ(history.undo_slot.kind, HistoryKind::kSize);
}

TEST_F(HistoryTest, UndoingACropMovesTheLayersBackByTheOffset) {
  doc.MainPicture().SetSize(10, 10);
  BitmapLayer& layer = AddPictureLayer(doc, {5, 5, 8, 8});
  doc.SelectLayer(&layer);
  history.RecordCropUndo();
  // dx and dy hold the crop's offset. Undo adds them to each layer, so {2, 3, 5, 6} moves back to
  // {5, 5, 8, 8}.
  history.undo_slot.dx = 3;
  history.undo_slot.dy = 2;
  // The crop command: a 7 x 8 picture, the layers moved by (-3, -2).
  doc.MainPicture().SetSize(7, 8);
  doc.SetLayerLocation(layer, {2, 3, 5, 6});
  history.Undo();
  EXPECT_EQ(doc.MainPicture().Width(), 10);
  EXPECT_TRUE(SameRect(layer.location, {5, 5, 8, 8}));
  EXPECT_TRUE(SameRect(doc.RubberBand()->location, {5, 5, 8, 8}));
  // The offset moves with the record into the redo slot, and Redo takes it off again.
  EXPECT_EQ(history.redo_slot.dx, 3);
  history.Redo();
  EXPECT_EQ(doc.MainPicture().Width(), 7);
  EXPECT_TRUE(SameRect(layer.location, {2, 3, 5, 6}));
  EXPECT_EQ(history.undo_slot.kind, HistoryKind::kCrop);
  EXPECT_EQ(history.undo_slot.dy, 2);
}

// The slot keeps the index of the layer selected when it was recorded, here 0. Undo writes to that
// layer even though the second one is selected by then.
TEST_F(HistoryTest, AnEffectIsUndoneOnItsOwnLayerWhateverIsSelected) {
  BitmapLayer& first = AddPictureLayer(doc, {0, 0, 2, 2}, 2, 2, kStart);
  BitmapLayer& second = AddPictureLayer(doc, {0, 0, 2, 2}, 2, 2, kStart);
  doc.SelectLayer(&first);
  history.RecordEffectUndo();
  EXPECT_EQ(history.undo_slot.layer_index, 0);
  first.bitmap.Clear(kAfterA);
  doc.SelectLayer(&second);
  history.Undo();
  EXPECT_EQ(first.bitmap.Pixel(0, 0), kStart);
  EXPECT_EQ(second.bitmap.Pixel(0, 0), kStart);
  EXPECT_EQ(history.redo_slot.layer_index, 0);
  // The main-picture form ignores the selection.
  history.RecordMainPictureEffectUndo();
  EXPECT_EQ(history.undo_slot.layer_index, kMainPictureIndex);
}

// A geometry record keeps the layer's bitmap, size included, and its location. Undo restores both,
// refits the rubber band and keeps the layer selected.
TEST_F(HistoryTest, GeometryUndoPutsBackBitmapAndLocationAndRefitsTheBand) {
  BitmapLayer& layer = AddPictureLayer(doc, {1, 2, 11, 7}, 10, 5, kStart);
  doc.SelectLayer(&layer);
  history.RecordGeometryUndo();
  layer.bitmap.SetSize(5, 10);
  layer.bitmap.Clear(kAfterA);
  doc.SetLayerLocation(layer, {3, 0, 8, 10});
  history.Undo();
  EXPECT_EQ(layer.bitmap.Width(), 10);
  EXPECT_EQ(layer.bitmap.Pixel(0, 0), kStart);
  EXPECT_TRUE(SameRect(layer.location, {1, 2, 11, 7}));
  EXPECT_TRUE(SameRect(doc.RubberBand()->location, {1, 2, 11, 7}));
  EXPECT_EQ(doc.Selected(), &layer);
  history.Redo();
  EXPECT_EQ(layer.bitmap.Width(), 5);
  EXPECT_TRUE(SameRect(layer.location, {3, 0, 8, 10}));
}

// Both slots end up on layer 1: Undo moves the first record to the redo slot, and a second record
// fills the undo slot.
TEST_F(HistoryTest, DeletingALayerAdjustsOrEmptiesBothSlots) {
  BitmapLayer& l0 = AddPictureLayer(doc, {0, 0, 1, 1});
  BitmapLayer& l1 = AddPictureLayer(doc, {0, 0, 1, 1});
  doc.SelectLayer(&l1);
  history.RecordEffectUndo();
  history.Undo();  // redo slot: layer 1
  history.RecordEffectUndo();
  doc.SelectLayer(&l0);
  // Deleting layer 0 moves layer 1 down, so both slot indices drop from 1 to 0 and remain usable.
  DeleteSelectedLayer(doc);
  EXPECT_EQ(history.undo_slot.layer_index, 0);
  EXPECT_EQ(history.redo_slot.layer_index, 0);
  EXPECT_TRUE(history.CanUndo());
  EXPECT_TRUE(history.CanRedo());

  doc.SelectLayer(&l1);
  // Deleting the layer both slots point at empties both slots.
  DeleteSelectedLayer(doc);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
}

// The record is taken with nothing selected, so it holds the main picture and keeps
// kMainPictureIndex when a layer is deleted.
TEST_F(HistoryTest, DeletingALayerNeverTouchesAMainPictureSnapshot) {
  BitmapLayer& l0 = AddPictureLayer(doc, {0, 0, 1, 1});
  history.RecordEffectUndo();
  doc.SelectLayer(&l0);
  DeleteSelectedLayer(doc);
  EXPECT_EQ(history.undo_slot.layer_index, kMainPictureIndex);
  EXPECT_TRUE(history.CanUndo());
}

// Opening another document destroys the layers: a slot of one of them is
// emptied with it. A slot filled by hand with a layer that is not there is
// still refused with a clear error, and nothing changes.
TEST_F(HistoryTest, ASlotWhoseLayerIsGoneIsEmptiedOrRefused) {
  BitmapLayer& layer = AddPictureLayer(doc, {0, 0, 1, 1});
  doc.SelectLayer(&layer);
  history.RecordEffectUndo();
  history.Undo();
  EXPECT_TRUE(history.CanRedo());
  // The redo slot pointed at the destroyed layer and is emptied. The undo slot was already empty
  // after Undo.
  doc.ResetDocument();
  EXPECT_FALSE(history.CanRedo());
  EXPECT_FALSE(history.CanUndo());

  // This geometry record names layer 0 when there are no layers. Undo throws an Error naming the
  // index and leaves both the slot and the picture unchanged.
  history.undo_slot.kind = HistoryKind::kGeom;
  history.undo_slot.layer_index = 0;
  try {
    history.Undo();
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(),
                 "Undo is not possible: the layer it belongs to (layer 0) no longer exists.");
  }
  EXPECT_TRUE(history.CanUndo());
  EXPECT_EQ(Main(), kStart);
}

// Convert to layer, clone, two effects on the clone, then each command that
// moves layers: Undo must still reach the clone and leave the other alone.
TEST_F(HistoryTest, SlotsFollowTheirLayerThroughEveryReorder) {
  // Each pass resets the document, so every move starts from the same two fresh layers.
  for (ReorderMove move : {ReorderMove::kSendToBack, ReorderMove::kBringToFront,
                           ReorderMove::kOneLevelDown, ReorderMove::kOneLevelUp}) {
    doc.ResetDocument();
    BitmapLayer& untouched = AddPictureLayer(doc, {0, 0, 1, 1}, 1, 1, kStart);
    BitmapLayer& clone = AddPictureLayer(doc, {0, 0, 1, 1}, 1, 1, kStart);
    doc.SelectLayer(&clone);
    // After two records on the clone, the undo slot holds kAfterA, which is the snapshot taken
    // before B.
    history.RecordEffectUndo();
    clone.bitmap.Clear(kAfterA);
    history.RecordEffectUndo();
    clone.bitmap.Clear(kAfterB);
    ReorderSelectedLayer(doc, move);
    // After the move, the slot's index must equal the clone's new position.
    EXPECT_EQ(history.undo_slot.layer_index, doc.Layers().IndexOf(&clone));
    history.Undo();
    EXPECT_EQ(clone.bitmap.Pixel(0, 0), kAfterA) << static_cast<int>(move);
    EXPECT_EQ(untouched.bitmap.Pixel(0, 0), kStart) << static_cast<int>(move);
    // The clone is moved again before Redo, to check that the redo slot follows it as well.
    ReorderSelectedLayer(doc, move);
    history.Redo();
    EXPECT_EQ(clone.bitmap.Pixel(0, 0), kAfterB) << static_cast<int>(move);
    EXPECT_EQ(untouched.bitmap.Pixel(0, 0), kStart) << static_cast<int>(move);
  }
}

// The tool layer was created first, so removing it changes the picture layer's index, and the slot
// has to be renumbered to match.
TEST_F(HistoryTest, RemovingToolLayersKeepsSlotsOnTheirLayers) {
  PositionedLayer& tool = doc.CreateToolLayer();
  tool.tag = kCropRectangleTag;
  BitmapLayer& layer = AddPictureLayer(doc, {0, 0, 1, 1}, 1, 1, kStart);
  doc.SelectLayer(&layer);
  history.RecordEffectUndo();
  layer.bitmap.Clear(kAfterA);
  doc.RemoveToolLayers();
  EXPECT_EQ(history.undo_slot.layer_index, doc.Layers().IndexOf(&layer));
  history.Undo();
  EXPECT_EQ(layer.bitmap.Pixel(0, 0), kStart);
}

// A preview may take back only its own snapshot: any other record, Commit
// and Undo end that.
TEST_F(HistoryTest, OnlyTheLastPreviewsSnapshotCountsAsAPreview) {
  Effect(kAfterA);
  history.MarkPreview();
  EXPECT_TRUE(history.UndoHoldsPreview());
  EXPECT_EQ(history.preview_pending, History::kPreviewPending);
  history.RecordSizeUndo();
  EXPECT_FALSE(history.UndoHoldsPreview());
  Effect(kAfterB);
  history.MarkPreview();
  history.Commit();
  EXPECT_FALSE(history.UndoHoldsPreview());
  Effect(kAfterA);
  history.MarkPreview();
  // Undo ends the mark but leaves preview_pending at kPreviewPending, so the two are separate
  // state.
  history.Undo();
  EXPECT_FALSE(history.UndoHoldsPreview());
  EXPECT_EQ(history.preview_pending, History::kPreviewPending);
}

TEST_F(HistoryTest, RestoreGoesBackToTheOpenedPictureKeepingLayersAndRedo) {
  // TakeBaseline keeps the picture as opened. RestoreBaseline goes back to it and empties the undo
  // slot, but keeps the redo slot from the earlier Undo and the added layer.
  history.TakeBaseline();
  BitmapLayer& layer = AddPictureLayer(doc, {0, 0, 1, 1});
  Effect(kAfterA);
  history.Undo();
  Effect(kAfterB);
  history.RestoreBaseline();
  EXPECT_EQ(Main(), kStart);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_TRUE(history.CanRedo());
  EXPECT_TRUE(doc.Layers().Contains(&layer));
}

TEST_F(HistoryTest, RestoreSavedBitmapPutsBackTheMainPictureOrALayer) {
  BitmapLayer& layer = AddPictureLayer(doc, {0, 0, 1, 1});
  const Bitmap32 saved = testing::MakeBitmap(1, 1, {kAfterB});
  // kSavedMainPictureIndex picks the main picture, which takes the saved bitmap's size (1 x 1) and
  // its pixels.
  history.RestoreSavedBitmap(saved, kSavedMainPictureIndex, {});
  EXPECT_EQ(doc.MainPicture().Width(), 1);
  EXPECT_EQ(Main(), kAfterB);
  // A layer index replaces that layer's bitmap and sets its location from the rect.
  history.RestoreSavedBitmap(saved, 0, {4, 4, 6, 6});
  EXPECT_EQ(layer.bitmap.Pixel(0, 0), kAfterB);
  EXPECT_TRUE(SameRect(layer.location, {4, 4, 6, 6}));
  // No layer has index 5, so the call throws.
  EXPECT_THROW(history.RestoreSavedBitmap(saved, 5, {}), Error);
}

// A preview that flattens or hides layers records the main picture with the
// layers: taking it back brings the layers back as they were; Redo brings the
// preview's result back.
TEST_F(HistoryTest, AMainPictureSnapshotWithLayersBringsBackRemovedLayers) {
  BitmapLayer& hidden = AddPictureLayer(doc, {1, 1, 3, 3}, 2, 2, kAfterA);
  BitmapLayer& other = AddPictureLayer(doc, {0, 0, 2, 1}, 2, 1, kAfterB);
  other.bitmap.master_alpha = 100;
  other.tag = 7;
  doc.SelectLayer(&other);
  history.RecordMainPictureAndLayersUndo();
  EXPECT_EQ(history.undo_slot.layer_index, kMainPictureIndex);
  // The layer is hidden only after the record was taken, so Undo must bring it back visible.
  hidden.visible = false;
  FlattenLayers(doc);
  EXPECT_EQ(doc.Layers().Count(), 0);
  history.Undo();
  ASSERT_EQ(doc.Layers().Count(), 2);
  const auto* first = AsBitmapLayer(doc.Layers().At(0));
  const auto* second = AsBitmapLayer(doc.Layers().At(1));
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->visible);
  EXPECT_EQ(first->bitmap.Pixel(0, 0), kAfterA);
  EXPECT_TRUE(SameRect(first->location, {1, 1, 3, 3}));
  EXPECT_EQ(second->bitmap.master_alpha, 100);
  EXPECT_EQ(second->tag, 7);
  EXPECT_EQ(Main(), kStart);
  history.Redo();
  EXPECT_EQ(doc.Layers().Count(), 0);
  // Redo brings back the flattened state: no layers and a changed main picture. Only the
  // difference from kStart is checked.
  EXPECT_NE(Main(), kStart);
}

TEST_F(HistoryTest, APreviewBackupPutsBackItsLayerWhereverItMoved) {
  // The backup holds the selected layer's bitmap and location. Restore finds that layer again
  // after it was sent to the back and selects it.
  PreviewBackup backup;
  BitmapLayer& below = AddPictureLayer(doc, {0, 0, 1, 1}, 1, 1, kStart);
  BitmapLayer& layer = AddPictureLayer(doc, {2, 2, 4, 4}, 2, 2, MakeColor32(1, 2, 3, 77));
  doc.SelectLayer(&layer);
  backup.Take(doc);
  layer.bitmap.Clear(kAfterA);
  doc.SetLayerLocation(layer, {0, 0, 9, 9});
  ReorderSelectedLayer(doc, ReorderMove::kSendToBack);
  backup.Restore(history, doc);
  EXPECT_EQ(layer.bitmap.Pixel(0, 0), MakeColor32(1, 2, 3, 77));
  EXPECT_TRUE(SameRect(layer.location, {2, 2, 4, 4}));
  EXPECT_EQ(doc.Selected(), &layer);
  EXPECT_EQ(below.bitmap.Pixel(0, 0), kStart);

  // With no layer selected, Take backs up the main picture.
  doc.SelectLayer(nullptr);
  backup.Take(doc);
  EXPECT_TRUE(backup.OfMainPicture());
  doc.MainPicture().Clear(kAfterB);
  backup.Restore(history, doc);
  EXPECT_EQ(Main(), kStart);

  doc.SelectLayer(&below);
  backup.Take(doc);
  // Once its layer has been deleted, Restore throws.
  DeleteSelectedLayer(doc);
  EXPECT_THROW(backup.Restore(history, doc), Error);
}

TEST(LayerGeometry, LayersFollowTheMainPicturesSizeAndOffset) {
  Document doc;
  BitmapLayer& layer = AddPictureLayer(doc, {10, 20, 30, 41});
  // 200 x 100 to 100 x 50: every edge halved, 20.5 rounds to even 20.
  ScaleLayersWithPicture(doc, 200, 100, 100, 50);
  EXPECT_TRUE(SameRect(layer.location, {5, 10, 15, 20}));
  // An old width of 0 leaves every layer where it was.
  ScaleLayersWithPicture(doc, 0, 100, 100, 50);
  EXPECT_TRUE(SameRect(layer.location, {5, 10, 15, 20}));
  doc.SelectLayer(&layer);
  // Every edge moves by (-5, 3), so {5, 10, 15, 20} becomes {0, 13, 10, 23}, and the band of the
  // selected layer moves with it.
  MoveLayersBy(doc, -5, 3);
  EXPECT_TRUE(SameRect(layer.location, {0, 13, 10, 23}));
  EXPECT_TRUE(SameRect(doc.RubberBand()->location, {0, 13, 10, 23}));
}

}  // namespace
}  // namespace lumetta
