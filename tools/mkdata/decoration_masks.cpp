#include "decoration_masks.h"

#include <cmath>
#include <filesystem>

#include "core/io/picture_files.h"
#include "texture_drawing.h"

namespace mkdata {
namespace {

constexpr float kPi = 3.14159265f;

// Distance outside a rounded rectangle inset by `inset` with corner radius
// `radius` (both in units of the picture side), 0 inside.
float OutsideRoundedRect(float u, float v, float inset, float radius) {
  const float half = 0.5f - inset - radius;
  const float qx = std::max(std::abs(u - 0.5f) - half, 0.0f);
  const float qy = std::max(std::abs(v - 0.5f) - half, 0.0f);
  return std::max(std::hypot(qx, qy) - radius, 0.0f);
}

}  // namespace

void WriteDecorationMasks(const std::string& folder) {
  const std::filesystem::path masks = std::filesystem::path(folder) / "Masks";
  std::filesystem::create_directories(masks);
  const auto save_png = [&](const char* name, auto shade) {
    lumetta::SavePng(GrayPicture(400, 400, shade), (masks / name).string());
  };
  // Rounded corners with a crisp, lightly smoothed edge.
  save_png("M01.png", [](float u, float v) {
    return 1 - SmoothStep01(0.0f, 0.004f, OutsideRoundedRect(u, v, 0.0f, 0.08f));
  });
  // A soft oval.
  save_png("M02.png", [](float u, float v) {
    const float d = std::hypot((u - 0.5f) * 2, (v - 0.5f) * 2);
    return 1 - SmoothStep01(0.7f, 1.0f, d);
  });
  // A wavy, torn-looking edge all round.
  save_png("M03.png", [](float u, float v) {
    const float edge = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
    const float wave = 0.035f + 0.015f * std::sin(u * 38 * kPi) * std::sin(v * 29 * kPi);
    return SmoothStep01(wave, wave + 0.01f, edge);
  });
  // Soft edges on the left and right only, as a strip of film.
  save_png("M04.png", [](float u, float) { return SmoothStep01(0.0f, 0.18f, std::min(u, 1 - u)); });
  // The glow: white where the layer sits, fading to black at the outer edge.
  lumetta::SaveJpeg(GrayPicture(400, 400,
                                [](float u, float v) {
                                  return 1 - SmoothStep01(0.0f, 0.1f,
                                                          OutsideRoundedRect(u, v, 0.1f, 0.02f));
                                }),
                    (masks / "M11.jpg").string(), 95);
}

}  // namespace mkdata
