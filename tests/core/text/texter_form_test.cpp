/*
 * Exercises the text dialog against a document whose main picture is 200 by 100 white pixels, with
 * a fake rasterizer that fixes glyph boxes and sizes. Previewing with Button3 renders the text
 * into a bitmap layer tagged kTextLayerTag, placed by the marker cell and the indent. Cancelling
 * or closing removes that layer, and applying with Button1 merges it into the main picture. Font,
 * size, styles, per-paragraph alignment and colors are changed through named controls; bad input
 * raises Error and keeps the last good value.
 */
#include "core/text/texter_form.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/forms/scripted_services.h"
#include "testing/fake_text_rasterizer.h"

namespace lumetta {
namespace {

struct TexterTest : ::testing::Test {
  // The rasterizer is installed before any test opens the dialog and removed in the destructor, so
  // no other test sees the fake.
  TexterTest() {
    InstallTextRasterizer(std::make_unique<testing::FakeTextRasterizer>());
    doc.MainPicture().SetSize(200, 100);
    doc.MainPicture().Clear(kOpaqueWhite);
  }
  ~TexterTest() override { InstallTextRasterizer(nullptr); }

  void Open() {
    // Open passes the current layer count to the dialog before Shown runs.
    texter.remembered_layers = doc.Layers().Count();
    texter.Shown();
  }
  void Set(const char* name, const std::string& value) {
    texter.UserSet(*texter.Find(name), value);
  }
  void Click(const char* name) { texter.UserClick(*texter.Find(name)); }
  int TextLayers() const {
    int n = 0;
    // Layers are counted by tag, so the photo layer added in one test is not counted.
    for (const auto& layer : doc.Layers()) n += layer->tag == kTextLayerTag;
    return n;
  }
  const BitmapLayer* TextLayer() const {
    for (const auto& layer : doc.Layers())
      if (layer->tag == kTextLayerTag) return AsBitmapLayer(layer.get());
    return nullptr;
  }

  std::ostringstream out;
  ScriptedServices services{out};
  // Members are built in declaration order, and history takes doc while texter takes services, doc
  // and history, so this order is required.
  Document doc;
  History history{doc};
  TTexter texter{services, doc, history};
};

// 30 points are 40 pixels; "Text" is 32 pixels wide in the fake's boxes.
TEST_F(TexterTest, PreviewShowsTheTextAsATransparentLayerOfTheTextColor) {
  Open();
  EXPECT_EQ(texter.Rtf.font_name, "Arial");
  EXPECT_EQ(texter.Rtf.font_size, 30);
  Click("Button3");
  const BitmapLayer* layer = TextLayer();
  ASSERT_NE(layer, nullptr);
  // The fake makes "Text" 32 pixels wide, and the buffer adds 8 across and 10 down, giving 40 by
  // 50.
  EXPECT_EQ(layer->bitmap.Width(), 32 + 8);
  EXPECT_EQ(layer->bitmap.Height(), 40 + 10);
  EXPECT_EQ(layer->bitmap.Pixel(7, 7), kOpaqueBlack);
  // With a transparent background the pixels take the text color with coverage as alpha, so a
  // half-covered edge is black at alpha 0x80.
  EXPECT_EQ(layer->bitmap.Pixel(6, 7), 0x80000000u);  // the glyph's edge
  EXPECT_EQ(layer->bitmap.Pixel(0, 0), 0x00000000u);
  EXPECT_EQ(layer->bitmap.master_alpha, 255);
  EXPECT_EQ(layer->bitmap.draw_mode, DrawMode::dmBlend);
  EXPECT_EQ(layer->bitmap.stretch_filter, StretchFilter::sfLinear);
  EXPECT_TRUE(doc.layer_panel.layer_interpolate.checked);
  EXPECT_EQ(doc.Selected(), layer);
  // The view shows the whole picture centred: the centre is (100, 50), and
  // the marker starts on the top centre.
  EXPECT_FLOAT_EQ(layer->location.left, 100 - 20);
  EXPECT_FLOAT_EQ(layer->location.top, 0);
  EXPECT_FLOAT_EQ(layer->location.right, 100 + 20);
  EXPECT_FLOAT_EQ(layer->location.bottom, 50);
}

TEST_F(TexterTest, AnOpaqueBoxTakesTheBackgroundAndTheOpacity) {
  Open();
  Set("Alpha", "off");
  Set("BcColo", "Yellow");
  Set("TexOp", "80");
  // Setting the opacity through TexOp also updates Edit2.
  EXPECT_EQ(texter.Edit2.value, 80);
  Click("Button3");
  const BitmapLayer* layer = TextLayer();
  ASSERT_NE(layer, nullptr);
  // With Alpha off, the box is filled with the background color, here opaque yellow.
  EXPECT_EQ(layer->bitmap.Pixel(0, 0), 0xFFFFFF00u);
  EXPECT_EQ(layer->bitmap.Pixel(7, 7), kOpaqueBlack);
  EXPECT_EQ(layer->bitmap.master_alpha, 51);  // 255 - round(204)
  Set("Edit2", "50");
  Click("Button3");
  EXPECT_EQ(TextLayer()->bitmap.master_alpha, 127);  // 255 - round(127.5)
}

TEST_F(TexterTest, PreviewReplacesItsLayerAndCancelTakesItAway) {
  BitmapLayer& photo = doc.AddBitmapLayer();
  photo.bitmap.SetSize(10, 10);
  photo.location = {0, 0, 10, 10};
  doc.SelectLayer(&photo);
  Open();
  texter.Close(ModalResult::kCancel);  // without a preview nothing goes
  EXPECT_EQ(doc.Selected(), &photo);
  Open();
  Click("Button3");
  // A second preview replaces the first text layer rather than adding another.
  Click("Button3");
  EXPECT_EQ(TextLayers(), 1);
  texter.Close(ModalResult::kCancel);
  EXPECT_EQ(TextLayers(), 0);
  // Cancel removes only the text layer, and the photo layer stays.
  EXPECT_TRUE(doc.Layers().Contains(&photo));
  Open();
  Click("Button3");
  texter.Close(ModalResult::kClose);  // the title bar's button cancels too
  EXPECT_EQ(TextLayers(), 0);
}

TEST_F(TexterTest, ApplyMergesTheTextForGood) {
  Open();
  // An undo step is recorded before Apply, so the test can see that none remains afterwards.
  history.RecordMainPictureEffectUndo();
  Click("Button1");
  EXPECT_EQ(texter.modal_result(), ModalResult::kOk);
  // After Apply the text exists only in the main picture, with no layers left.
  EXPECT_EQ(doc.Layers().Count(), 0);
  EXPECT_FALSE(history.CanUndo());
  // "Text" at (80, 0): its first full glyph pixel at (80 + 7, 7).
  EXPECT_EQ(doc.MainPicture().Pixel(87, 7), kOpaqueBlack);
  EXPECT_EQ(doc.MainPicture().Pixel(80, 0), kOpaqueWhite);
}

TEST_F(TexterTest, TheNineCellsAndTheIndentPlaceTheLayer) {
  const PointF centre{100, 50};
  struct Case {
    TextCell cell;
    float left, top;
  };
  // A 40 x 50 layer, indent 7.
  const Case cases[] = {
      {TextCell::kTL, 0, 7},  {TextCell::kTM, 80, 7},  {TextCell::kTR, 160, 7},
      {TextCell::kML, 0, 25}, {TextCell::kMM, 80, 25}, {TextCell::kMR, 160, 25},
      {TextCell::kBL, 0, 43}, {TextCell::kBM, 80, 43}, {TextCell::kRM, 160, 43},
  };
  // Columns: left is 0, middle is 100 - 20 = 80, right is 200 - 40 = 160. Rows: top is the indent
  // 7, middle is 50 - 25 = 25, bottom is 100 - 50 - 7 = 43. The indent moves only the top and
  // bottom rows.
  for (const Case& c : cases) {
    const FloatRect at = TextLayerLocation(centre, 40, 50, c.cell, 7);
    EXPECT_FLOAT_EQ(at.left, c.left) << static_cast<int>(c.cell);
    EXPECT_FLOAT_EQ(at.top, c.top) << static_cast<int>(c.cell);
    EXPECT_FLOAT_EQ(at.right, c.left + 40);
    EXPECT_FLOAT_EQ(at.bottom, c.top + 50);
  }
  Open();
  Click("RM");
  Click("LOBR");  // the marker stays where it lies
  EXPECT_EQ(texter.Marker(), TextCell::kRM);
  // UpDown1 sets the indent, here 7 to match the table.
  Set("UpDown1", "7");
  Click("Button3");
  // The kRM layer lands where the table puts it: left 160, top 43.
  EXPECT_FLOAT_EQ(TextLayer()->location.left, 160);
  EXPECT_FLOAT_EQ(TextLayer()->location.top, 43);
}

TEST_F(TexterTest, FontSizeMustBeAWholeNumberOfTheListsRange) {
  Open();
  Set("Fontos", "Fake Sans");
  Set("FoSize", "48");
  EXPECT_EQ(texter.Rtf.font_size, 48);
  // A non-number, zero, a negative, 121 and a fraction are each refused, and the size stays 48.
  for (const char* bad : {"abc", "0", "-3", "121", "4.5"}) {
    EXPECT_THROW(Set("FoSize", bad), Error) << bad;
    EXPECT_EQ(texter.Rtf.font_size, 48) << bad;
  }
  EXPECT_THROW(Set("Fontos", "Arial"), Error);  // the size still fails...
  EXPECT_EQ(texter.Rtf.font_name, "Arial");     // ...after the name is taken
  Set("FoSize", "");                            // being retyped
  EXPECT_EQ(texter.Rtf.font_size, 48);
  EXPECT_THROW(Set("FoSize", "abc"), Error);
  Open();  // a wrong size left behind gives way to the one in effect
  EXPECT_EQ(texter.FoSize.text, "48");
}

TEST_F(TexterTest, StylesToggleAndAlignmentGoesToTheCaretsParagraph) {
  Open();
  Click("ItBut");
  Click("BoldButton");
  EXPECT_TRUE(texter.Rtf.italic && texter.Rtf.bold);
  Click("BoldButton");
  EXPECT_TRUE(texter.Rtf.italic && !texter.Rtf.bold);
  // The doubled backslash puts a literal backslash-n into the text, which the control takes as a
  // paragraph break, giving three paragraphs.
  Set("Rtf", "one\\ntwo\\nthree");
  // The index picks the paragraph the caret is in, here the second.
  texter.UserSelect(*texter.Find("Rtf"), 1);
  Click("ToolButton14");
  texter.UserSelect(*texter.Find("Rtf"), 2);
  Click("ToolButton13");
  // Only the caret's paragraphs change, so the first keeps the default left alignment.
  EXPECT_EQ(texter.Rtf.alignments,
            (std::vector<TextAlign>{TextAlign::kLeft, TextAlign::kRight, TextAlign::kCenter}));
  texter.UserSelect(*texter.Find("Rtf"), 1);
  // The alignment buttons' checked state follows the paragraph under the caret.
  EXPECT_TRUE(texter.ToolButton14.checked);
  EXPECT_FALSE(texter.ToolButton13.checked);
}

TEST_F(TexterTest, ColorsApplyAtOnceAndOtherColorsAsksTheColorDialog) {
  Open();
  Set("FoColo", "#123456");  // not in the list: the custom item takes it
  // #RRGGBB is read with red into the low byte, so #123456 becomes 0x563412.
  EXPECT_EQ(texter.Rtf.color, 0x563412u);
  // Choosing a custom color produced no message or dialog.
  EXPECT_EQ(out.str(), "");
  services.QueueColor(0x00FF8000u);
  Set("BcColo", "Other colors...");
  EXPECT_EQ(texter.Rtf.background, 0x00FF8000u);
  Set("BcColo", "Red");
  Set("BcColo", "Other colors...");  // cancelled: the previous color stays
  EXPECT_EQ(texter.BcColo.ValueText(), "#FF0000");
  // Red is 0x0000FF, with red in the low byte.
  EXPECT_EQ(texter.Rtf.background, 0x0000FFu);
}

TEST_F(TexterTest, WithoutAFontEngineTheDialogSaysSo) {
  InstallTextRasterizer(nullptr);
  // Opening needs a rasterizer; without one the dialog raises Error.
  EXPECT_THROW(Open(), Error);
}

}  // namespace
}  // namespace lumetta
