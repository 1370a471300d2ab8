#include "platform/text/qt_text_rasterizer.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <algorithm>

#include "platform/qt_gui.h"

namespace lumetta {
namespace {

struct QtTextRasterizerTest : ::testing::Test {
  static void SetUpTestSuite() { testing::EnsureGuiApplication(); }
  QtTextRasterizer text;
};

// The text tool's default fonts are metric stand-ins installed with the
// program's dependencies; fontconfig maps the names onto them.
TEST_F(QtTextRasterizerTest, TheDefaultFontsResolveToRealFaces) {
  for (const char* family : {"Arial", "Times New Roman"}) {
    QFont font(family);
    font.setPixelSize(40);
    EXPECT_TRUE(QFontInfo(font).family().startsWith("Liberation")) << family;
  }
  const std::vector<std::string> families = text.Families();
  EXPECT_NE(std::find(families.begin(), families.end(), "DejaVu Sans"), families.end());
}

TEST_F(QtTextRasterizerTest, MeasuresAndDrawsConsistently) {
  const TextFont font{"Arial", 40};
  const int line = text.LineHeight(font);
  EXPECT_GE(line, 40);
  EXPECT_LE(line, 60);
  EXPECT_EQ(text.LineHeight(font), text.LineHeight({"Arial", 40, true, true, true}));
  const int word = text.Width(font, "Text");
  EXPECT_GT(word, 40);
  EXPECT_GT(text.Width(font, " "), 0);
  // Widths add up but for the rounding of fractional advances; bold is wider.
  EXPECT_NEAR(text.Width(font, "TextText"), 2 * word, 1);
  EXPECT_GT(text.Width({"Arial", 40, true}, "Text"), word);

  const Bitmap32 drawn = text.Draw(font, "Text");
  EXPECT_EQ(drawn.Width(), word);
  EXPECT_EQ(drawn.Height(), line);
  int covered = 0, partial = 0;
  for (int y = 0; y < drawn.Height(); ++y)
    for (int x = 0; x < drawn.Width(); ++x) {
      const Color32 c = drawn.Pixel(x, y);
      // Gray only: the three channels agree, so the blue byte is the coverage.
      ASSERT_EQ(RedOf(c), BlueOf(c));
      ASSERT_EQ(GreenOf(c), BlueOf(c));
      covered += BlueOf(c) == 255;
      partial += BlueOf(c) > 0 && BlueOf(c) < 255;
    }
  EXPECT_GT(covered, 100);
  EXPECT_GT(partial, 20);  // antialiased edges
  EXPECT_EQ(drawn.Pixel(0, 0), kOpaqueBlack);
}

}  // namespace
}  // namespace lumetta
