#include "light_textures.h"

#include <array>
#include <cmath>
#include <filesystem>

#include "core/io/picture_files.h"
#include "texture_drawing.h"
#include "value_noise.h"

namespace mkdata {
namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr float kAspect = 4.0f / 3.0f;

using Light = float (*)(float u, float v);

// Distance in picture-shaped units: one unit is the picture's height.
float Distance(float u, float v, float cu, float cv) {
  return std::hypot((u - cu) * kAspect, v - cv);
}

// A round pool of light with a soft rim.
float Spot(float u, float v, float cu, float cv, float radius) {
  return 1 - SmoothStep01(radius * 0.35f, radius, Distance(u, v, cu, cv));
}

// Rays fanning out of (cu, cv): `count` beams, sharpened by `sharpness`.
float Rays(float u, float v, float cu, float cv, float count, float sharpness, std::uint32_t seed) {
  const float angle = std::atan2(v - cv, (u - cu) * kAspect);
  const float wobble = 0.6f * ValueNoise(angle * 3, 0.5f, seed);
  return std::pow(0.5f + 0.5f * std::cos(angle * count + wobble * 6), sharpness);
}

float Spotlight(float u, float v) { return std::max(Spot(u, v, 0.32f, 0.3f, 0.62f), 0.04f); }

// Also the mask of the "Top Part" and "Bottom Part" accents: a white top and
// a black bottom band where the picture is wholly one or the other.
float TopDown(float, float v) { return 1 - SmoothStep01(0.2f, 0.8f, v); }

// Four panes of a window falling aslant on a wall.
float Window(float u, float v) {
  const float s = u - 0.35f * (v - 0.5f);
  const auto inside = [](float x, float from, float to, float soft) {
    return SmoothStep01(from - soft, from + soft, x) * (1 - SmoothStep01(to - soft, to + soft, x));
  };
  const float frame = inside(s, 0.22f, 0.74f, 0.02f) * inside(v, 0.14f, 0.86f, 0.02f);
  const float bars = 1 - inside(s, 0.465f, 0.495f, 0.01f) - inside(v, 0.48f, 0.52f, 0.01f);
  return std::max(frame * std::clamp(bars, 0.0f, 1.0f) * (0.85f + 0.15f * v), 0.05f);
}

float CornerRays(float u, float v) {
  const float fall = 1 - SmoothStep01(0.2f, 1.6f, Distance(u, v, 1.05f, -0.08f));
  return Rays(u, v, 1.05f, -0.08f, 11, 3, 404) * fall;
}

// Light through half-open blinds.
float Blinds(float u, float v) {
  const float band = v * 9 + 0.6f * u;
  const float f = band - std::floor(band);
  const float slat = SmoothStep01(0.15f, 0.3f, f) * (1 - SmoothStep01(0.62f, 0.78f, f));
  return slat * (1 - SmoothStep01(0.3f, 1.2f, Distance(u, v, 0.45f, 0.45f)));
}

float StageSpots(float u, float v) {
  return std::max(Spot(u, v, 0.27f, 0.58f, 0.36f), Spot(u, v, 0.73f, 0.42f, 0.36f));
}

float Sunburst(float u, float v) {
  const float glow = 1 - SmoothStep01(0.0f, 0.35f, Distance(u, v, 0.5f, 0.42f));
  const float reach = 1 - SmoothStep01(0.1f, 0.95f, Distance(u, v, 0.5f, 0.42f));
  return std::max(glow, Rays(u, v, 0.5f, 0.42f, 18, 4, 707) * reach);
}

float HorizonGlow(float, float v) { return std::pow(SmoothStep01(0.25f, 1.0f, v), 1.3f); }

float SideLight(float u, float) { return std::pow(1 - u, 1.4f); }

// Sun through leaves.
float Dappled(float u, float v) {
  const float leaves = Fractal(u * kAspect * 5, v * 5, 5, 1010);
  return SmoothStep01(0.48f, 0.6f, leaves) * (0.6f + 0.4f * (1 - v));
}

float Halo(float u, float v) {
  const float d = Distance(u, v, 0.5f, 0.5f);
  const float ring = std::exp(-std::pow((d - 0.3f) / 0.07f, 2.0f));
  return std::max(ring, 0.25f * (1 - SmoothStep01(0.0f, 0.3f, d)));
}

// A cone of light from the top and the pool it makes on the floor.
float Beam(float u, float v) {
  const float half = 0.06f + 0.22f * v;
  const float cone = 1 - SmoothStep01(half * 0.6f, half, std::abs(u - 0.5f) * kAspect);
  const float pool = Spot(u, v * 2.4f - 1.3f, 0.5f, 0.95f, 0.5f);
  return std::max(cone * (0.55f + 0.45f * (1 - v)), pool);
}

float DiagonalStripes(float u, float v) {
  const float band = (u * kAspect + v) * 3.5f;
  const float f = band - std::floor(band);
  return SmoothStep01(0.1f, 0.35f, f) * (1 - SmoothStep01(0.55f, 0.8f, f));
}

float Corners(float u, float v) {
  float light = 0;
  for (const float cu : {0.0f, 1.0f})
    for (const float cv : {0.0f, 1.0f}) light = std::max(light, Spot(u, v, cu, cv, 0.62f));
  return light;
}

// Out-of-focus highlights: soft discs scattered at hashed places.
float Bokeh(float u, float v) {
  float light = 0;
  for (int i = 0; i < 26; ++i) {
    const float cu = LatticeValue(i, 1, 1515), cv = LatticeValue(i, 2, 1515);
    const float radius = 0.04f + 0.1f * LatticeValue(i, 3, 1515);
    const float strength = 0.5f + 0.5f * LatticeValue(i, 4, 1515);
    const float d = Distance(u, v, cu, cv);
    light = std::max(light, strength * (1 - SmoothStep01(radius * 0.8f, radius, d)));
  }
  return light;
}

// The mask of the oval accents: white in the middle, fading to black
// towards the edges as an oval, black in the corners.
float IrisRound(float u, float v) {
  const float d = std::hypot((u - 0.5f) * 2, (v - 0.5f) * 2);
  return 1 - SmoothStep01(0.45f, 0.95f, d);
}

}  // namespace

void WriteLightTextures(const std::string& folder) {
  const std::filesystem::path svet = std::filesystem::path(folder) / "Svet";
  std::filesystem::create_directories(svet);
  const std::array<Light, 15> lights = {Spotlight,  TopDown,  Window,          CornerRays, Blinds,
                                        StageSpots, Sunburst, HorizonGlow,     SideLight,  Dappled,
                                        Halo,       Beam,     DiagonalStripes, Corners,    Bokeh};
  for (std::size_t i = 0; i < lights.size(); ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "%02zu.jpg", i + 1);
    // The two accent masks are smooth and read on every accented preview:
    // a small picture loads fast and stretches as well.
    const int scale = lights[i] == TopDown ? 2 : 1;
    lumetta::SaveJpeg(GrayPicture(kWidth / scale, kHeight / scale, lights[i]),
                      (svet / name).string(), 92);
  }
  lumetta::SaveJpeg(GrayPicture(kWidth / 2, kHeight / 2, IrisRound),
                    (svet / "IrisRound.jpg").string(), 92);
}

}  // namespace mkdata
