/*
 * Paints a landscape pixel by pixel with no input picture. DrawSamplePhoto maps each pixel to unit
 * coordinates, asks Scene::At for a color, then adds grain and packs 8-bit channels. Scene::At
 * tries Objects first (house, roof, tree, fence). Where no object is hit, it picks the layer by
 * bands of v: sky, far mountains, near hills, lake, meadow. Lake calls Land again at a mirrored
 * height to reuse the hills and sky as reflections. Every noise call has a fixed seed, so the same
 * size gives the same picture.
 */
#include "sample_photo.h"

#include <algorithm>
#include <cmath>

#include "value_noise.h"

namespace mkdata {
namespace {

struct Rgb {
  float r, g, b;
};

// t is clamped, so callers may pass ratios outside 0..1, such as v / kHorizon below the horizon.
Rgb Mix(Rgb a, Rgb b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }

// Hermite ease from 0 at e0 to 1 at e1; e0 and e1 must differ or the division is by zero.
float SmoothStep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Everything in unit coordinates: u across 0..aspect, v down 0..1.
class Scene {
 public:
  // aspect is width / height, so u spans 0..aspect while v spans 0..1.
  explicit Scene(float aspect) : aspect_(aspect) {}

  Rgb Sky(float u, float v) const {
    // Deep blue at the top brightens to pale blue at the horizon.
    Rgb sky = Mix({0.16f, 0.36f, 0.72f}, {0.72f, 0.84f, 0.95f}, v / kHorizon);
    const float sun = std::hypot(u - aspect_ * 0.78f, v - 0.16f);
    sky = Mix(sky, {1.0f, 0.96f, 0.82f}, 0.5f * std::exp(-sun * 9));
    // Inside radius 0.045 the sun is a solid disc; the exponential glow around it fades with
    // distance.
    if (sun < 0.045f) sky = {1.0f, 0.98f, 0.9f};
    const float cloud = Fractal(u * 3.5f, v * 9, 6, 11);
    // Cloud cover thins downwards: at the horizon the factor is 1 - 0.6 = 0.4.
    const float cover = SmoothStep(0.52f, 0.72f, cloud) * (1 - v / kHorizon * 0.6f);
    return Mix(sky, Scale({1, 1, 1}, 0.8f + 0.2f * Fractal(u * 12, v * 24, 3, 5)), cover);
  }

  float FarRidge(float u) const { return 0.40f - 0.12f * Fractal(u * 2.2f, 0.5f, 6, 21); }
  float NearRidge(float u) const { return 0.50f - 0.08f * Fractal(u * 3.1f, 3.5f, 6, 31); }

  Rgb Land(float u, float v) const {
    // Smaller v is higher up, so anything above the far ridge line is sky.
    if (v < FarRidge(u)) return Sky(u, v);
    if (v < NearRidge(u)) {
      const float haze = (v - FarRidge(u)) / 0.2f;
      Rgb rock = Mix({0.42f, 0.48f, 0.6f}, {0.3f, 0.36f, 0.44f}, haze);
      // A thin noisy strip just under the far ridge line is painted as snow.
      if (v < FarRidge(u) + 0.015f * Fractal(u * 40, v * 40, 3, 7)) rock = {0.92f, 0.94f, 0.97f};
      return Scale(rock, 0.85f + 0.3f * Fractal(u * 30, v * 30, 4, 41));
    }
    if (v < kHorizon) {
      const float shade = 0.6f + 0.5f * Fractal(u * 25, v * 25, 5, 51);
      return Scale({0.16f, 0.32f, 0.14f}, shade);
    }
    // The earlier tests already cut off everything above, so each comparison selects one band:
    // lake from kHorizon to kShore, meadow below.
    if (v < kShore) return Lake(u, v);
    return Meadow(u, v);
  }

  // The water mirrors the hills and, further out, the bright sky, broken by
  // horizontal ripples.
  Rgb Lake(float u, float v) const {
    const float ripple = 0.006f * std::sin(v * 1400 + 8 * Fractal(u * 6, v * 80, 2, 61));
    // Reflects about the horizon: v = 0.60 reads 1.12 - 0.60 = 0.52, in the hills. The clamp keeps
    // the result above kHorizon, so Land never reaches Lake again and cannot recurse.
    const float mirrored = std::clamp(2 * kHorizon - v + ripple, 0.0f, kHorizon - 0.001f);
    const Rgb hills = Land(u, mirrored);
    const float sheen = 0.35f + 0.4f * (v - kHorizon) / (kShore - kHorizon) +
                        0.25f * Fractal(u * 40, v * 400, 3, 63);
    return Mix(Scale(hills, 0.8f), {0.62f, 0.76f, 0.9f}, sheen * 0.6f);
  }

  Rgb Meadow(float u, float v) const {
    const float depth = (v - kShore) / (1 - kShore);
    Rgb grass = Mix({0.36f, 0.52f, 0.2f}, {0.2f, 0.42f, 0.12f}, depth);
    const float blades = Fractal(u * 400 * (0.3f + depth), v * 60, 3, 71);
    grass = Scale(grass, 0.7f + 0.6f * blades);
    const float path_centre = aspect_ * 0.35f + 0.25f * (1 - depth) * std::sin(depth * 3);
    const float half_width = 0.02f + 0.16f * depth;
    const float edge = std::abs(u - path_centre) - half_width;
    if (edge < 0) {
      Rgb dirt = Scale({0.55f, 0.43f, 0.3f}, 0.75f + 0.5f * Fractal(u * 80, v * 80, 4, 81));
      return Mix(dirt, grass, SmoothStep(-0.01f, 0.0f, edge));
    }
    // One hashed value per 1/300 cell; only the top 1.5% become flowers. For 0.991, 991 % 3 = 1
    // selects yellow.
    const float flower = LatticeValue(static_cast<int>(u * 300), static_cast<int>(v * 300), 91);
    if (flower > 0.985f) {
      const Rgb colors[] = {{0.95f, 0.2f, 0.25f}, {0.98f, 0.9f, 0.2f}, {0.9f, 0.9f, 1.0f}};
      return colors[static_cast<int>(flower * 1000) % 3];
    }
    return grass;
  }

  // Objects standing in front of the landscape; returns false where none is.
  bool Objects(float u, float v, Rgb& out) const {
    // The house: walls, roof, door and two windows.
    const float hx = aspect_ * 0.62f, hy = 0.66f, hw = 0.09f, hh = 0.07f;
    if (u > hx && u < hx + hw && v > hy && v < hy + hh) {
      out = Scale({0.72f, 0.2f, 0.16f}, 0.85f + 0.3f * Fractal(u * 200, v * 40, 2, 101));
      const float du = (u - hx) / hw, dv = (v - hy) / hh;
      // The door is the middle 16% of the wall's width, from 40% of its height downwards.
      if (du > 0.42f && du < 0.58f && dv > 0.4f) out = {0.3f, 0.18f, 0.1f};
      if ((du > 0.12f && du < 0.3f) || (du > 0.7f && du < 0.88f))
        if (dv > 0.25f && dv < 0.55f) out = {0.85f, 0.9f, 0.95f};
      return true;
    }
    // The roof is a triangle whose apex is 0.05 above the walls. At the wall top its half-width is
    // 0.06, which is wider than hw / 2 = 0.045, so it overhangs as eaves.
    if (v > hy - 0.05f && v <= hy &&
        std::abs(u - (hx + hw / 2)) < (v - (hy - 0.05f)) * 1.1f + 0.005f) {
      out = Scale({0.3f, 0.22f, 0.2f}, 0.8f + 0.4f * Fractal(u * 300, v * 300, 2, 111));
      return true;
    }
    // The tree: a noisy round crown on a trunk.
    const float tx = aspect_ * 0.86f, ty = 0.6f;
    const float crown = std::hypot(u - tx, (v - ty) * 1.2f);
    if (crown < 0.1f + 0.025f * Fractal(u * 20, v * 20, 4, 121)) {
      out = Scale({0.14f, 0.38f, 0.12f}, 0.55f + 0.7f * Fractal(u * 90, v * 90, 4, 131));
      return true;
    }
    if (std::abs(u - tx) < 0.012f && v > ty && v < ty + 0.2f) {
      out = Scale({0.35f, 0.24f, 0.14f}, 0.8f + 0.3f * Fractal(u * 400, v * 20, 2, 141));
      return true;
    }
    // The fence: thin pickets and two rails across the foreground.
    if (v > 0.86f && v < 0.96f) {
      // Pickets repeat every 0.035 in u and fill the first 0.012 of each period.
      const float picket = std::fmod(u, 0.035f);
      const bool rail = std::abs(v - 0.89f) < 0.006f || std::abs(v - 0.935f) < 0.006f;
      if (picket < 0.012f || rail) {
        out = Scale({0.93f, 0.92f, 0.88f}, 0.85f + 0.15f * std::sin(u * 2000));
        return true;
      }
    }
    return false;
  }

  Rgb At(float u, float v) const {
    Rgb c;
    // Objects are tested before the landscape, so they cover it.
    if (!Objects(u, v, c)) c = v < FarRidge(u) ? Sky(u, v) : Land(u, v);
    return c;
  }

 private:
  static constexpr float kHorizon = 0.56f;
  static constexpr float kShore = 0.64f;
  float aspect_;
};

// grain is in 0..255 units. Adding 0.5 before truncation rounds to the nearest level.
std::uint32_t Channel(float v, float grain) {
  return static_cast<std::uint32_t>(std::clamp(v * 255 + grain, 0.0f, 255.0f) + 0.5f) & 0xFF;
}

}  // namespace

lumetta::Bitmap32 DrawSamplePhoto(int width, int height) {
  lumetta::Bitmap32 out(width, height);
  const Scene scene(static_cast<float>(width) / static_cast<float>(height));
  for (int y = 0; y < height; ++y) {
    lumetta::Color32* row = out.Row(y);
    for (int x = 0; x < width; ++x) {
      // Both coordinates are divided by the height, which keeps the scene's shapes unstretched at
      // any aspect.
      const float u = (x + 0.5f) / static_cast<float>(height);
      const float v = (y + 0.5f) / static_cast<float>(height);
      const Rgb c = scene.At(u, v);
      // A fixed hash of the pixel position gives the grain. The same offset goes to all three
      // channels, so it changes brightness, not hue.
      const float grain = (LatticeValue(x, y, 7) - 0.5f) * 10;
      row[x] = lumetta::MakeColor32(Channel(c.r, grain), Channel(c.g, grain), Channel(c.b, grain));
    }
  }
  return out;
}

}  // namespace mkdata
