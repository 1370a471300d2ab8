#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/image/bitmap32.h"

namespace lumetta {

// A font as the text tool sets it: one family, size and style for a whole
// rendering. Sizes are in pixels, so that no screen resolution enters.
struct TextFont {
  std::string family;
  int pixel_size = 40;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// Measures and draws one line of text in a font. The core has no font
// engine, so the platform layer supplies one at start-up; the text tool
// raises an error while none is installed. Text is UTF-8; a tab is the
// caller's business and never reaches the rasterizer.
class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;
  // The font families the system offers, for the font list.
  virtual std::vector<std::string> Families() = 0;
  // How far the pen moves over `text`, in pixels.
  virtual int Width(const TextFont& font, const std::string& text) = 0;
  // The height of a line of the font, whatever the text.
  virtual int LineHeight(const TextFont& font) = 0;
  // `text` drawn white on opaque black into a bitmap Width(text) wide and
  // LineHeight high: each pixel's low (blue) byte is the glyphs' coverage,
  // antialiased in gray, never per color channel.
  virtual Bitmap32 Draw(const TextFont& font, const std::string& text) = 0;
};

// Replaces the rasterizer the text tool uses (nullptr removes it).
void InstallTextRasterizer(std::unique_ptr<TextRasterizer> rasterizer);
TextRasterizer* InstalledTextRasterizer();
// The installed rasterizer; a lumetta::Error when there is none.
TextRasterizer& RequireTextRasterizer();

}  // namespace lumetta
