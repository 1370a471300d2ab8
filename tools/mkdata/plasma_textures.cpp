#include "plasma_textures.h"

#include <cmath>
#include <filesystem>

#include "core/io/picture_files.h"
#include "texture_drawing.h"
#include "value_noise.h"

namespace mkdata {
namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr float kAspect = 4.0f / 3.0f;
constexpr float kTwoPi = 6.2831853f;

struct PlasmaStyle {
  const char* file;
  float scale;     // how many swirls across the height
  float warp;      // how far the noise bends the pattern
  float twist;     // turns of the whirl around the centre
  Rgb phase;       // cosine palette phases, one per channel
  float darkness;  // how much of the texture stays dark
  std::uint32_t seed;
};

// A cosine palette: each channel 0.5 + 0.5 cos(2 pi (t + phase)).
Rgb Palette(float t, Rgb phase) {
  return {0.5f + 0.5f * std::cos(kTwoPi * (t + phase.r)),
          0.5f + 0.5f * std::cos(kTwoPi * (t + phase.g)),
          0.5f + 0.5f * std::cos(kTwoPi * (t + phase.b))};
}

// Sines bent by smooth noise and twisted around the centre: the classic
// plasma, made to swirl. Returns 0..1.
float PlasmaField(float u, float v, const PlasmaStyle& s) {
  float x = (u - 0.5f) * kAspect * s.scale, y = (v - 0.5f) * s.scale;
  const float r = std::hypot(x, y);
  const float turn = s.twist / (1 + 0.35f * r);
  const float c = std::cos(turn), sn = std::sin(turn);
  const float tx = x * c - y * sn, ty = x * sn + y * c;
  x = tx + s.warp * (Fractal(tx * 0.6f + 7, ty * 0.6f, 4, s.seed) - 0.5f) * 4;
  y = ty + s.warp * (Fractal(tx * 0.6f, ty * 0.6f + 3, 4, s.seed + 9) - 0.5f) * 4;
  const float p = std::sin(x) + std::sin(y * 1.3f) + std::sin((x + y) * 0.7f) + std::sin(r * 1.7f);
  return 0.5f + p / 8;
}

lumetta::Bitmap32 DrawPlasma(const PlasmaStyle& s) {
  return ColorPicture(kWidth, kHeight, [&](float u, float v) {
    const float t = PlasmaField(u, v, s);
    const Rgb color = Palette(t * 1.5f, s.phase);
    // Bands of light with dark valleys between them.
    const float light = std::pow(0.5f + 0.5f * std::sin(t * kTwoPi * 3), s.darkness);
    const float k = 0.08f + 0.92f * light;
    return Rgb{color.r * k, color.g * k, color.b * k};
  });
}

// A smooth field for the blue channel: it sets the direction each pixel
// moves in, so smooth changes give a rippled-glass look.
lumetta::Bitmap32 DrawDisplacementMap(float scale, bool rings, std::uint32_t seed) {
  return ColorPicture(kWidth, kHeight, [=](float u, float v) {
    const float x = u * kAspect * scale, y = v * scale;
    const float noise = Fractal(x, y, 5, seed);
    float blue = noise;
    if (rings) {
      const float r = std::hypot((u - 0.5f) * kAspect, v - 0.5f);
      blue = 0.5f + 0.5f * std::sin(r * 60 + noise * 6);
    }
    return Rgb{Fractal(x + 11, y, 3, seed + 1), Fractal(x, y + 7, 3, seed + 2), blue};
  });
}

constexpr PlasmaStyle kStyles[] = {
    {"01.jpg", 5.0f, 0.8f, 1.2f, {0.0f, 0.33f, 0.67f}, 2.0f, 101},      // rainbow
    {"002.jpg", 4.0f, 1.2f, 2.5f, {0.0f, 0.1f, 0.2f}, 2.5f, 202},       // fire
    {"03.jpg", 6.0f, 0.6f, 0.8f, {0.5f, 0.35f, 0.1f}, 1.8f, 303},       // ocean
    {"05.jpg", 3.5f, 1.5f, 3.0f, {0.8f, 0.9f, 0.3f}, 2.2f, 505},        // violet whirl
    {"06.jpg", 5.5f, 1.0f, -2.0f, {0.3f, 0.2f, 0.2f}, 2.0f, 606},       // green aurora
    {"007.jpg", 7.0f, 0.5f, 1.6f, {0.0f, 0.15f, 0.5f}, 3.0f, 707},      // gold threads
    {"s001.jpg", 3.0f, 2.0f, 4.0f, {0.6f, 0.4f, 0.2f}, 1.6f, 1001},     // soft swirl
    {"s002.jpg", 4.5f, 1.8f, -3.5f, {0.9f, 0.5f, 0.1f}, 2.4f, 1002},    // candy
    {"s003.jpg", 2.5f, 2.4f, 5.0f, {0.15f, 0.55f, 0.85f}, 1.8f, 1003},  // deep sea
};

}  // namespace

void WritePlasmaTextures(const std::string& folder) {
  const std::filesystem::path plasma = std::filesystem::path(folder) / "Plasma";
  std::filesystem::create_directories(plasma);
  for (const PlasmaStyle& s : kStyles)
    lumetta::SaveJpeg(DrawPlasma(s), (plasma / s.file).string(), 92);
  lumetta::SaveBmp32(DrawDisplacementMap(6, false, 404), (plasma / "04.bmp").string());
  lumetta::SaveBmp32(DrawDisplacementMap(3, true, 505), (plasma / "05.bmp").string());
}

}  // namespace mkdata
