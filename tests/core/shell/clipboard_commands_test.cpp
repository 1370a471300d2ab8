// Cut, Copy and Paste through the clipboard's bitmap.
#include <gtest/gtest.h>

#include "core/shell/shell_fixture.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::SamePixels;

// Returns a solid w x h bitmap.
Bitmap32 Picture(int w, int h, Color32 color) {
  Bitmap32 b(w, h);
  b.Clear(color);
  return b;
}

struct ClipboardCommandsTest : testing::ShellFixture {
  void SetUp() override {
    ShellFixture::SetUp();
    Start();
    // Each test starts from a 4 x 4 main picture of one colour.
    doc().ReplaceMainPicture(Picture(4, 4, 0xFF000080u));
  }
  // Adds a 2 x 2 bitmap layer over the picture's top-left pixels.
  BitmapLayer& AddLayer(Color32 color) {
    BitmapLayer& layer = doc().AddBitmapLayer();
    layer.bitmap = Picture(2, 2, color);
    layer.location = {0, 0, 2, 2};
    return layer;
  }
};

TEST_F(ClipboardCommandsTest, CutTakesTheSelectedPictureLayerForGood) {
  AddLayer(0xFF00FF00u);
  BitmapLayer& cut = AddLayer(0x80FF0000u);
  doc().SelectLayer(&cut);
  // The recorded undo is dropped by the cut, so the cut cannot be undone.
  form().history().RecordGeometryUndo();
  Click("Edit>Cut");
  ASSERT_TRUE(services.clipboard);
  EXPECT_TRUE(SamePixels(*services.clipboard, Picture(2, 2, 0x80FF0000u)));
  EXPECT_EQ(doc().Layers().Count(), 2);  // the other layer and the band
  EXPECT_FALSE(form().history().CanUndo());
}

TEST_F(ClipboardCommandsTest, CutWithoutASelectionOrOfAToolLayerTakesNothing) {
  AddLayer(0xFF00FF00u);
  Click("Edit>Cut");
  // Nothing is selected, so the clipboard stays empty.
  EXPECT_FALSE(services.clipboard);
  AddLayer(0xFF00FF00u);
  PositionedLayer& tool = doc().CreateToolLayer();
  // A tool layer is not a picture layer: Cut shows a message and takes nothing.
  doc().SelectLayer(&tool);
  Click("Edit>Cut");
  EXPECT_FALSE(services.clipboard);
  EXPECT_NE(out.str().find("dialog: message \"Вы можете вырезать фрагмент только после того"),
            std::string::npos);
  EXPECT_EQ(doc().Layers().Count(), 4);
}

TEST_F(ClipboardCommandsTest, CopyPutsTheFlattenedPictureAndKeepsTheDocument) {
  BitmapLayer& layer = AddLayer(0xFFFF0000u);
  doc().SelectLayer(&layer);
  // Copy flattens the layers onto the picture. The layer's colour is at (0, 0) and the main colour
  // at (3, 3).
  Click("Edit>Copy");
  ASSERT_TRUE(services.clipboard);
  EXPECT_EQ(services.clipboard->Row(0)[0], 0xFFFF0000u);
  EXPECT_EQ(services.clipboard->Row(3)[3], 0xFF000080u);
  // Copy clears the selection but keeps the layer first in the list.
  EXPECT_EQ(doc().Selected(), nullptr);
  EXPECT_EQ(AsBitmapLayer(doc().Layers().At(0)), &layer);
}

TEST_F(ClipboardCommandsTest, PasteStartsADocumentThatRestoreReturnsTo) {
  form().open_file_name = "/somewhere/photo.jpg";
  doc().modified = false;
  AddLayer(0xFF00FF00u);
  Click("Edit");
  // Opening the Edit menu with an empty clipboard disables Paste (N47).
  EXPECT_FALSE(form().Menu("N47").enabled);
  services.clipboard = Picture(2, 1, 0xFF112233u);
  // Paste replaces the picture, drops the layers and forgets the file name.
  Click("Edit>Paste");
  EXPECT_TRUE(SamePixels(form().MainPicture(), Picture(2, 1, 0xFF112233u)));
  EXPECT_EQ(doc().Layers().Count(), 0);
  EXPECT_EQ(form().open_file_name, "");
  form().MainPicture().Clear(0xFF000000u);
  // Restore goes back to the pasted picture, not to the earlier file.
  Click("Restore");
  EXPECT_TRUE(SamePixels(form().MainPicture(), Picture(2, 1, 0xFF112233u)));
  // The pasted document has no file: "Save" asks for one.
  form().Save1Click();
  EXPECT_NE(out.str().find("dialog: save \"Save As\""), std::string::npos);
}

}  // namespace
}  // namespace lumetta
