#include "vignette_mask.h"

#include <cmath>
#include <filesystem>

#include "core/io/picture_files.h"
#include "texture_drawing.h"

namespace mkdata {

void WriteVignetteMask(const std::string& folder) {
  const std::filesystem::path masks = std::filesystem::path(folder) / "Masks";
  std::filesystem::create_directories(masks);
  // A rounded rectangle of light: a superellipse keeps the middle of the
  // picture bright further out than a circle would, as old lenses do.
  const auto vignette = [](float u, float v) {
    const float dx = std::abs(u - 0.5f) * 2, dy = std::abs(v - 0.5f) * 2;
    const float d = std::pow(std::pow(dx, 3.0f) + std::pow(dy, 3.0f), 1.0f / 3.0f);
    return 1 - SmoothStep01(0.5f, 1.15f, d);
  };
  lumetta::SavePng(GrayPicture(512, 512, vignette), (masks / "M12.png").string());
}

}  // namespace mkdata
