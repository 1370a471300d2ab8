#pragma once

#include "core/text/text_rasterizer.h"

namespace lumetta {

// Text through Qt's font engine (fontconfig and FreeType): sizes set in
// pixels, so no screen resolution enters, grayscale antialiasing, so a
// pixel's blue byte is the coverage, and no hinting, so that widths follow
// the font's design and do not change with the screen.
class QtTextRasterizer : public TextRasterizer {
 public:
  std::vector<std::string> Families() override;
  int Width(const TextFont& font, const std::string& text) override;
  int LineHeight(const TextFont& font) override;
  Bitmap32 Draw(const TextFont& font, const std::string& text) override;
};

// Makes the text tool draw with Qt. The application and the command-line
// tool call it once at start-up, after creating their QGuiApplication.
void InstallQtTextRasterizer();

}  // namespace lumetta
