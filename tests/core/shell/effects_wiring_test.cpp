// The effects tab on the real document and history of the main window.
#include <gtest/gtest.h>

#include <sstream>

#include "core/effects/catalog.h"
#include "core/forms/scripted_services.h"
#include "core/shell/application.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::SamePixels;

// Every pixel gets the same level in all three channels, so a single SamePixels comparison checks
// an effect over the whole picture.
Bitmap32 Gray(int w, int h, std::uint32_t level) {
  Bitmap32 b(w, h);
  b.Clear(MakeColor32(level, level, level));
  return b;
}

struct WiredEffects : ::testing::Test {
  void SetUp() override {
    app.Start({});
    // Each test starts from a 6 x 4 picture at level 200, the value the expected previews are
    // traced from, e.g. 200 -> 254.
    form().document().ReplaceMainPicture(Gray(6, 4, 200));
  }
  TMainForm& form() { return app.main_form(); }
  EffectsPanel& panel() { return form().effects_panel(); }
  // The catalog list is padded to 15 placeholder entries because the data folder does not exist
  // and would list nothing; the double-click then needs only the index to pick the effect.
  void Preview(int category, int thumbnail) {
    form().UserSet(*form().Find("EFBox"), std::to_string(category));
    panel().Prev.items.resize(15, "thumbnail");
    form().UserDoubleClick(*form().Find("Prev"), thumbnail);
  }

  std::ostringstream out;
  ScriptedServices services{out};
  // CatalogFolder and the error messages are built from this path, which the tests match as text.
  Application app{services, "/nonexistent-lumetta-data"};
};

TEST_F(WiredEffects, StartingActivatesTheColorCategory) {
  EXPECT_EQ(panel().EFBox.index, kColorCategory);
  EXPECT_TRUE(panel().APP.enabled);
  EXPECT_EQ(panel().CatalogFolder(), "/nonexistent-lumetta-data/Prev/Effects/Color");
}

TEST_F(WiredEffects, PreviewApplyAndCancelGoThroughTheHistory) {
  Preview(kTraditionalCategory, 9);  // 200 -> 254
  EXPECT_TRUE(SamePixels(form().MainPicture(), Gray(6, 4, 254)));
  EXPECT_EQ(form().history().preview_pending, History::kPreviewPending);
  EXPECT_EQ(form().history().undo_slot.kind, HistoryKind::kEffect);
  EXPECT_TRUE(form().Menu("N17").enabled);
  EXPECT_TRUE(form().DocumentModified());
  // A second preview is computed from the picture before the first one, so 146 comes from 200, not
  // from 254.
  Preview(kTraditionalCategory, 10);  // from 200 again: 146
  EXPECT_TRUE(SamePixels(form().MainPicture(), Gray(6, 4, 146)));
  // Button16 takes the pending preview back, restoring level 200.
  form().UserClick(*form().Find("Button16"));
  EXPECT_TRUE(SamePixels(form().MainPicture(), Gray(6, 4, 200)));
  Preview(kTraditionalCategory, 9);
  // APP keeps the preview: the undo slot is emptied, so Button16 afterwards has nothing to undo
  // and 254 stays.
  form().UserClick(*form().Find("APP"));
  EXPECT_EQ(form().history().undo_slot.kind, HistoryKind::kNone);
  form().UserClick(*form().Find("Button16"));
  EXPECT_TRUE(SamePixels(form().MainPicture(), Gray(6, 4, 254)));
}

TEST_F(WiredEffects, ASelectedLayerIsTheTargetAndItsSnapshotNamesIt) {
  Document& doc = form().document();
  BitmapLayer& layer = doc.AddBitmapLayer();
  layer.bitmap = Gray(3, 3, 255);
  layer.bitmap.Row(0)[0] = 0x00FFFFFFu;
  layer.location = {0, 0, 3, 3};
  doc.SelectLayer(&layer);
  // The effect reaches only the selected layer; the red keeps each pixel's own alpha, so the
  // transparent corner stays at alpha 0 and the main picture is untouched.
  Preview(kColorCategory, 2);  // red, the transparent pixel stays transparent
  EXPECT_EQ(layer.bitmap.Row(1)[1], 0xFFFF0000u);
  EXPECT_EQ(layer.bitmap.Row(0)[0], 0x00FF0000u);
  EXPECT_EQ(form().history().undo_slot.layer_index, doc.Layers().IndexOf(&layer));
  EXPECT_TRUE(SamePixels(form().MainPicture(), Gray(6, 4, 200)));
  EXPECT_EQ(form().all_color, 0x0000FFu);
  form().UserClick(*form().Find("Button16"));
  EXPECT_EQ(layer.bitmap.Row(1)[1], 0xFFFFFFFFu);
}

TEST_F(WiredEffects, AMissingDataFileIsReportedWithItsName) {
  try {
    Preview(kIlluminationCategory, 0);
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent-lumetta-data/Svet/01.jpg"),
              std::string::npos)
        << e.what();
  }
  // The error is raised before a preview is recorded, so nothing is pending and Button16 leaves
  // the picture at 200.
  EXPECT_EQ(form().history().preview_pending, 0);
  form().UserClick(*form().Find("Button16"));
  EXPECT_TRUE(SamePixels(form().MainPicture(), Gray(6, 4, 200)));
}

}  // namespace
}  // namespace lumetta
