#pragma once

#include <string>
#include <vector>

#include "core/text/text_rasterizer.h"

namespace lumetta::testing {

// Box glyphs of known widths, for working the text tool's geometry by hand.
// A space advances 4 pixels, an 'i' 3, every other character 8 (9 in bold).
// A glyph at pen p fills rows 2 to height - 3 at full coverage in columns
// p + 2 to p + advance - 2 and at half coverage (128) in column p + 1. The
// line height is the font's pixel size; underlining fills the last row.
class FakeTextRasterizer : public TextRasterizer {
 public:
  static int Advance(const TextFont& font, char c) {
    if (c == ' ') return 4;
    if (c == 'i') return 3;
    return font.bold ? 9 : 8;
  }

  std::vector<std::string> Families() override { return {"Fake Sans", "Arial"}; }

  int Width(const TextFont& font, const std::string& text) override {
    int width = 0;
    for (const char c : text) width += Advance(font, c);
    return width;
  }

  int LineHeight(const TextFont& font) override { return font.pixel_size; }

  Bitmap32 Draw(const TextFont& font, const std::string& text) override {
    ++draws;
    Bitmap32 scratch(Width(font, text), LineHeight(font));
    scratch.Clear(kOpaqueBlack);
    const int h = scratch.Height();
    int pen = 0;
    for (const char c : text) {
      const int advance = Advance(font, c);
      if (c != ' ') {
        for (int y = 2; y <= h - 3; ++y) {
          scratch.SetPixel(pen + 1, y, 0xFF808080u);
          for (int x = pen + 2; x <= pen + advance - 2; ++x) scratch.SetPixel(x, y, kOpaqueWhite);
        }
      }
      pen += advance;
    }
    if (font.underline)
      for (int x = 0; x < scratch.Width(); ++x) scratch.SetPixel(x, h - 1, kOpaqueWhite);
    return scratch;
  }

  int draws = 0;
};

}  // namespace lumetta::testing
