/*
 * Tests the zoom commands: typed percentages in the scale combo, wheel steps, actual size, fit to
 * window and the image interpolate box. The fixture's on_change marks the document modified as the
 * main form does. That lets the tests check that zoom changes leave modified as it was, while a
 * filter change sets it.
 */
#include "core/document/zoom.h"

#include <gtest/gtest.h>

#include "core/document/document_fixtures.h"

namespace lumetta {
namespace {

// The view reports every zoom change as a change, and the main form's
// handler marks the document modified; the zoom commands must undo that.
struct ZoomTest : ::testing::Test {
  ZoomTest() {
    doc.on_change = [this] { doc.modified = true; };
    doc.MainPicture().SetSize(400, 300);
  }
  // Sets the combo's text and then runs the change handler, as an edit in the box would.
  void Type(const std::string& text) {
    doc.zoom_box.scale_combo.SetValueText(text);
    ScaleComboChange(doc);
  }
  Document doc;
};

TEST_F(ZoomTest, TypedZoom) {
  const struct {
    const char* typed;
    float scale;
    const char* shown;
  } cases[] = {
      {"150", 1.5f, "150%"}, {"3000", 1.5f, "150%"}, {"abc", 1.5f, "150%"}, {" 25 %", 0.25f, "25%"},
      {"0", 0.25f, "25%"},   {"-5", 0.25f, "25%"},   {"1", 0.01f, "1%"},    {"2000", 20, "2000%"},
      {"%", 20, "%"},        {"", 20, ""},
  };
  // The cases run in order, and rejected text keeps the previous scale while the box shows it as a
  // percentage: 3000 and abc leave 150%, and 0 and -5 leave 25%. Text of only '%', or empty text,
  // stays as typed with the scale kept at 20.
  for (const auto& c : cases) {
    Type(c.typed);
    EXPECT_EQ(doc.View().Scale(), c.scale) << c.typed;
    EXPECT_EQ(doc.zoom_box.scale_combo.text, c.shown) << c.typed;
  }
  EXPECT_FALSE(doc.modified);
}

// Each keystroke applies a zoom, so typing 150 passes through 1% and 15% on the way.
TEST_F(ZoomTest, TypingOneFiftyPassesThroughOneAndFifteen) {
  Type("1");
  EXPECT_EQ(doc.zoom_box.scale_combo.text, "1%");
  Type("15");
  EXPECT_EQ(doc.View().Scale(), 0.15f);
  Type("150");
  EXPECT_EQ(doc.View().Scale(), 1.5f);
}

TEST_F(ZoomTest, WheelStepsByTenPercentWithinTwentyAndTwoThousand) {
  // Each wheel step divides or multiplies by 1.1 within 0.2..20. 0.22 up is 0.2, and another up
  // stays there; 19 down would be 20.9 and clamps to 20.
  doc.SetScale(0.22f);
  ImgViewMouseWheelUp(doc);
  EXPECT_EQ(doc.View().Scale(), 0.2f);
  EXPECT_EQ(doc.zoom_box.scale_combo.text, "20%");
  ImgViewMouseWheelUp(doc);
  EXPECT_EQ(doc.View().Scale(), 0.2f);
  doc.SetScale(19);
  ImgViewMouseWheelDown(doc);
  EXPECT_EQ(doc.View().Scale(), 20.0f);
  EXPECT_EQ(doc.zoom_box.scale_combo.text, "2000%");
  doc.SetScale(1);
  doc.modified = false;
  // From 1, down gives 1.1, and two ups give 1 and then 0.909, shown as 91%.
  ImgViewMouseWheelDown(doc);
  EXPECT_EQ(doc.zoom_box.scale_combo.text, "110%");
  ImgViewMouseWheelUp(doc);
  ImgViewMouseWheelUp(doc);
  EXPECT_EQ(doc.zoom_box.scale_combo.text, "91%");
  EXPECT_FALSE(doc.modified);
}

TEST_F(ZoomTest, ZoomCommandsKeepTheModifiedFlagAsTheyFoundIt) {
  doc.modified = true;
  // ActualSizeClick with modified already true keeps it true.
  ActualSizeClick(doc);
  EXPECT_TRUE(doc.modified);
  doc.modified = false;
  doc.SetClientSize(100, 100);
  FitToWindowClick(doc);
  EXPECT_FALSE(doc.modified);
  EXPECT_EQ(doc.zoom_box.scale_combo.text, "23%");  // 100 / 400 / 1.1 = 0.227
}

TEST_F(ZoomTest, FitToWindow) {
  doc.SetClientSize(800, 600);
  const struct {
    int w, h;
    float before;
    const char* shown;
  } cases[] = {
      {400, 300, 3, "300%"},  // fits: the zoom stays
      {1600, 600, 1, "45%"},  // 800 / 1600 / 1.1
      {800, 600, 1, "91%"},   // not smaller than the client: 800 / 800 / 1.1
      {600, 1200, 1, "45%"},  // taller: 600 / 1200 / 1.1
      {0, 0, 2, "200%"},      // nothing to fit
  };
  // Each case resizes the picture and sets a starting scale first. A picture that fits keeps its
  // scale, and an empty one leaves it as it was.
  for (const auto& c : cases) {
    doc.MainPicture().SetSize(c.w, c.h);
    doc.SetScale(c.before);
    FitToWindow(doc);
    EXPECT_EQ(doc.zoom_box.scale_combo.text, c.shown) << c.w << "x" << c.h;
  }
  doc.MainPicture().SetSize(1600, 600);
  FitToWindow(doc);
  // The scale equals the double quotient narrowed to float, not one computed in float.
  EXPECT_EQ(doc.View().Scale(), static_cast<float>(800.0 / 1600.0 / 1.1));
}

// The layer starts at sfLinear and ends at sfNearest along with the main picture, and unlike the
// zoom changes this sets modified.
TEST_F(ZoomTest, InterpolateSetsEveryPictureFilterAndIsAChange) {
  testing::AddPictureLayer(doc, {0, 0, 5, 5}).bitmap.stretch_filter = StretchFilter::sfLinear;
  doc.zoom_box.image_interpolate.checked = false;
  ImageInterpolateClick(doc);
  EXPECT_EQ(doc.MainPicture().stretch_filter, StretchFilter::sfNearest);
  EXPECT_EQ(AsBitmapLayer(doc.Layers().At(0))->bitmap.stretch_filter, StretchFilter::sfNearest);
  EXPECT_TRUE(doc.modified);
}

}  // namespace
}  // namespace lumetta
