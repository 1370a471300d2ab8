/*
 * Keeps the text tool's rasterizer in the Installed<TextRasterizer> slot; the Require form turns
 * an empty slot into a user-facing error instead of handing back null.
 */
#include "core/text/text_rasterizer.h"

#include "core/error.h"
#include "core/installed.h"

namespace lumetta {

void InstallTextRasterizer(std::unique_ptr<TextRasterizer> rasterizer) {
  Installed<TextRasterizer>::Set(std::move(rasterizer));
}

TextRasterizer* InstalledTextRasterizer() { return Installed<TextRasterizer>::Get(); }

TextRasterizer& RequireTextRasterizer() {
  TextRasterizer* rasterizer = InstalledTextRasterizer();
  if (!rasterizer) throw Error("Text cannot be drawn: no fonts are available to the program.");
  return *rasterizer;
}

}  // namespace lumetta
