#include "core/text/text_rasterizer.h"

#include "core/error.h"

namespace lumetta {
namespace {

std::unique_ptr<TextRasterizer>& Installed() {
  static std::unique_ptr<TextRasterizer> rasterizer;
  return rasterizer;
}

}  // namespace

void InstallTextRasterizer(std::unique_ptr<TextRasterizer> rasterizer) {
  Installed() = std::move(rasterizer);
}

TextRasterizer* InstalledTextRasterizer() { return Installed().get(); }

TextRasterizer& RequireTextRasterizer() {
  if (!Installed()) throw Error("Text cannot be drawn: no fonts are available to the program.");
  return *Installed();
}

}  // namespace lumetta
