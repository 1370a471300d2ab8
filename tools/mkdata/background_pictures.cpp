/*
 * Paints the procedural pictures written as data files: twelve textures saved as 256-pixel squares
 * and seven backgrounds at 1280 by 960. Each picture is a colour function of (u, v) over the unit
 * square. These functions are built from sine waves, the triangle wave Tri, lattice values and the
 * noise helpers, and combined with the unclamped Mix and Scale. The textures use the periodic
 * noise and whole-number frequencies so that each square tiles. The backgrounds call Fractal with
 * no period argument. ColorPicture turns a function into a bitmap of the given size, and SaveJpeg
 * writes it.
 */
#include "background_pictures.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "core/io/picture_files.h"
#include "texture_drawing.h"
#include "value_noise.h"

namespace mkdata {
namespace {

constexpr float kPi = 3.14159265f;

float Frac(float x) { return x - std::floor(x); }
// This is a triangle wave between 0 at whole numbers and 1 at halves; Tri(0.25) = 1 - |0.5 - 1| =
// 0.5.
float Tri(float x) { return 1 - std::abs(2 * Frac(x) - 1); }

// Unclamped linear blend: a t outside 0 to 1 extrapolates past both colours.
Rgb Mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Scale(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }

// Fractal noise repeating over the unit square.
float Noise(float u, float v, int period, std::uint32_t seed, int octaves = 4) {
  return PeriodicFractal(u, v, period, octaves, seed);
}

using Paint = std::function<Rgb(float u, float v)>;

// Every texture repeats over its own square: each wave has a whole number
// of periods across it and the noise wraps.
const std::vector<std::pair<const char*, Paint>>& Textures() {
  // The list is built once, on the first call, and shared after that.
  static const std::vector<std::pair<const char*, Paint>> textures = {
      {"Brick Wall.jpg",
       [](float u, float v) {
         // There are four brick rows down the square and two bricks per row; odd rows shift by
         // half a brick.
         const int row = int(v * 4);
         const float x = Frac(u * 2 + (row % 2) * 0.5f), y = Frac(v * 4);
         // Mortar takes 3% of a brick's width at each end and 6% of its height at top and bottom.
         const bool mortar = x < 0.03f || x > 0.97f || y < 0.06f || y > 0.94f;
         const float grain = Noise(u, v, 16, 11);
         if (mortar) return Scale(Rgb{0.78f, 0.76f, 0.72f}, 0.85f + 0.2f * grain);
         // The % 2 makes the third brick index of a shifted row reuse the first brick's shade. For
         // example, u = 0.8 in row 1 gives int(2.1) = 2 and so 0, which keeps the right edge
         // matching the left.
         const float brick = LatticeValue(int(u * 2 + (row % 2) * 0.5f) % 2, row, 12);
         return Scale(Mix(Rgb{0.62f, 0.25f, 0.17f}, Rgb{0.74f, 0.4f, 0.26f}, brick),
                      0.8f + 0.3f * grain);
       }},
      {"Brushed Metal.jpg",
       [](float u, float v) {
         float streak = 0;
         // Forty sines in v alone, with random amplitude and phase from the lattice, draw streaks
         // that run unchanged along u.
         for (int k = 1; k <= 40; ++k)
           streak += (LatticeValue(k, 0, 21) - 0.5f) *
                     std::sin(2 * kPi * (k * 3 * v + LatticeValue(k, 1, 21)));
         const float fine = Noise(u, v, 64, 22, 2);
         return Scale(Rgb{0.72f, 0.74f, 0.77f}, 0.9f + 0.06f * streak + 0.06f * fine);
       }},
      {"Canvas.jpg",
       [](float u, float v) {
         // Warp and weft each have 64 periods; their product peaks where threads cross.
         const float warp = 0.5f + 0.5f * std::sin(2 * kPi * 64 * u);
         const float weft = 0.5f + 0.5f * std::sin(2 * kPi * 64 * v);
         const float n = Noise(u, v, 8, 31);
         return Scale(Rgb{0.86f, 0.81f, 0.7f}, 0.82f + 0.1f * warp * weft + 0.12f * n);
       }},
      {"Cork.jpg",
       [](float u, float v) {
         const float grain = Noise(u, v, 32, 41);
         const float pores = Noise(u, v, 64, 42, 2);
         const Rgb base = Mix(Rgb{0.62f, 0.45f, 0.27f}, Rgb{0.8f, 0.63f, 0.42f}, grain);
         // Noise below 0.3 marks a pore, darkened to 55% of the base.
         return pores < 0.3f ? Scale(base, 0.55f) : base;
       }},
      {"Granite.jpg",
       [](float u, float v) {
         const float a = Noise(u, v, 64, 51, 2), b = Noise(u, v, 32, 52, 3);
         Rgb c = Mix(Rgb{0.55f, 0.52f, 0.52f}, Rgb{0.78f, 0.68f, 0.66f}, b);
         // The thresholds on a do not overlap, so a point becomes at most one dark or one light
         // fleck over the mixed base.
         if (a > 0.68f) c = Rgb{0.12f, 0.11f, 0.12f};
         if (a < 0.25f) c = Rgb{0.92f, 0.9f, 0.88f};
         return c;
       }},
      {"Leather.jpg",
       [](float u, float v) {
         // |2n - 1| folds the noise about 0.5, so creases follow where the noise crosses its
         // middle.
         const float cells = std::abs(Noise(u, v, 16, 61, 3) * 2 - 1);
         const float shade = SmoothStep01(0.0f, 0.15f, cells);
         return Scale(Rgb{0.45f, 0.25f, 0.13f}, 0.65f + 0.4f * shade);
       }},
      {"Linen.jpg",
       [](float u, float v) {
         // thick varies only with v and thin only with u, so each thread keeps its weight along
         // its whole length.
         const float thick = Noise(0.0f, v, 32, 71, 2), thin = Noise(u, 0.0f, 32, 72, 2);
         const float rows = 0.5f + 0.5f * std::sin(2 * kPi * 96 * v);
         const float cols = 0.5f + 0.5f * std::sin(2 * kPi * 96 * u);
         return Scale(Rgb{0.85f, 0.82f, 0.74f}, 0.85f + 0.07f * rows * thick + 0.07f * cols * thin);
       }},
      {"Marble.jpg",
       [](float u, float v) {
         const float n = Noise(u, v, 4, 81, 5);
         // u + 2v has whole coefficients, so the vein stripes repeat; the noise term bends them.
         const float vein = std::abs(std::sin(2 * kPi * (u + 2 * v + 2.5f * n)));
         const float dark = 1 - SmoothStep01(0.0f, 0.12f, vein);
         return Mix(Rgb{0.94f, 0.93f, 0.9f}, Rgb{0.45f, 0.47f, 0.5f}, dark * 0.8f);
       }},
      {"Paper.jpg",
       [](float u, float v) {
         const float n = Noise(u, v, 32, 91, 4);
         return Scale(Rgb{0.97f, 0.94f, 0.87f}, 0.95f + 0.07f * n);
       }},
      {"Sand.jpg",
       [](float u, float v) {
         const float n = Noise(u, v, 4, 101, 3), fine = Noise(u, v, 128, 102, 1);
         // Ripples run along 6v + u with whole coefficients, displaced by the coarse noise.
         const float ripple = 0.5f + 0.5f * std::sin(2 * kPi * (6 * v + u + 1.5f * n));
         return Scale(Rgb{0.86f, 0.74f, 0.52f}, 0.85f + 0.1f * ripple + 0.1f * fine);
       }},
      {"Water.jpg",
       [](float u, float v) {
         const float n = Noise(u, v, 4, 111, 4);
         // Tri(5n) reaches 1 where 5n is a half; the sixth power leaves only narrow bright lines,
         // since Tri 0.5 becomes about 0.016.
         const float light = std::pow(Tri(n * 5), 6.0f);
         return Mix(Rgb{0.08f, 0.35f, 0.55f}, Rgb{0.65f, 0.88f, 0.95f}, light * 0.8f);
       }},
      {"Wood.jpg",
       [](float u, float v) {
         const float n = Noise(u, v, 4, 121, 4);
         // Eight rings span v, warped by noise so they wander.
         const float rings = Tri(v * 8 + 1.8f * n);
         const float fibre = Noise(u, v, 64, 122, 1);
         return Scale(Mix(Rgb{0.5f, 0.3f, 0.15f}, Rgb{0.72f, 0.5f, 0.3f}, rings),
                      0.9f + 0.12f * fibre);
       }},
  };
  return textures;
}

// Sky from a deep blue at the top to a pale horizon, with clouds.
Rgb Sky(float u, float v) {
  const Rgb sky = Mix(Rgb{0.18f, 0.42f, 0.78f}, Rgb{0.7f, 0.85f, 0.97f}, v);
  const float cloud = SmoothStep01(0.5f, 0.75f, Fractal(u * 5, v * 3.5f, 6, 201));
  // The cloud share falls toward the bottom, halved at v = 1.
  return Mix(sky, Rgb{1, 1, 1}, cloud * (1 - v * 0.5f));
}

Rgb Bokeh(float u, float v) {
  Rgb c = Mix(Rgb{0.05f, 0.03f, 0.12f}, Rgb{0.18f, 0.06f, 0.2f}, v);
  // Forty discs take fixed centres, radii from 0.03 to 0.10 and tints from lattice values indexed
  // by disc and field.
  for (int i = 0; i < 40; ++i) {
    const float cu = LatticeValue(i, 0, 211), cv = LatticeValue(i, 1, 211);
    const float r = 0.03f + 0.07f * LatticeValue(i, 2, 211);
    // Stretching u by 4/3 matches the 1280 by 960 picture, so the discs come out round.
    const float d = std::hypot((u - cu) * 4 / 3, v - cv);
    const float disc = 1 - SmoothStep01(r * 0.85f, r, d);
    const Rgb tint{0.6f + 0.4f * LatticeValue(i, 3, 211), 0.4f + 0.5f * LatticeValue(i, 4, 211),
                   0.3f + 0.4f * LatticeValue(i, 5, 211)};
    // Each disc blends in at 35%, so overlapping discs build up.
    c = Mix(c, tint, disc * 0.35f);
  }
  return c;
}

Rgb Table(float u, float v) {
  const int plank = int(v * 6);
  // plank * 7 shifts the noise so that each of the six planks has its own grain.
  const float n = Fractal(u * 3, v * 20 + plank * 7.0f, 5, 221);
  const float grain = Tri(v * 60 + 4 * n);
  Rgb c = Mix(Rgb{0.42f, 0.24f, 0.12f}, Rgb{0.64f, 0.42f, 0.24f}, grain);
  const float seam = Frac(v * 6);
  // Seams darken 1.2% of each plank at its top and bottom.
  if (seam < 0.012f || seam > 0.988f) c = Scale(c, 0.45f);
  // A horizontal falloff scales by 1.1 at u = 0.5 and by 0.925 at either edge.
  return Scale(c, 0.75f + 0.35f * (1 - std::abs(u - 0.5f)));
}

Rgb Velvet(float u, float v) {
  const float folds = std::sin(2 * kPi * (u * 3 + 0.4f * Fractal(u * 2, v * 2, 3, 231)));
  // Cubing narrows the highlights: a fold value of 0 gives only 0.125.
  const float sheen = std::pow(0.5f + 0.5f * folds, 3.0f);
  return Mix(Rgb{0.3f, 0.02f, 0.06f}, Rgb{0.85f, 0.2f, 0.3f}, sheen * 0.8f);
}

// Soft ribbons of teal, violet and rose over a deep blue.
Rgb Waves(float u, float v) {
  Rgb c = Mix(Rgb{0.05f, 0.08f, 0.22f}, Rgb{0.1f, 0.2f, 0.4f}, v);
  const Rgb tints[] = {{0.2f, 0.75f, 0.75f}, {0.55f, 0.4f, 0.85f}, {0.95f, 0.5f, 0.65f}};
  for (int i = 0; i < 3; ++i) {
    // Band centres sit at 0.3, 0.5 and 0.7 and swing by 0.12 along u.
    const float centre =
        0.3f + 0.2f * i + 0.12f * std::sin(2 * kPi * (u * (1.2f + 0.3f * i) + 0.2f * i));
    // This is a Gaussian band: at 0.05 from the centre its weight is about 0.37.
    const float band = std::exp(-std::pow((v - centre) / 0.05f, 2.0f));
    c = Mix(c, tints[i], band * 0.8f);
  }
  return c;
}

Rgb Beach(float u, float v) {
  // The top 45% is sky, with v rescaled to 0 through 0.8 so the sky stops short of its palest
  // tone.
  if (v < 0.45f) return Sky(u, v / 0.45f * 0.8f);
  if (v < 0.62f) {
    const float glint = std::pow(Fractal(u * 40, v * 80, 2, 241), 4.0f);
    // The sea lightens toward the shore, adding up to 0.136 at v = 0.62.
    return Mix(Rgb{0.05f, 0.4f, 0.6f}, Rgb{0.9f, 0.97f, 1.0f}, glint * 0.7f + (v - 0.45f) * 0.8f);
  }
  // Foam is strongest on a line near v = 0.635 that wobbles by 0.01 along u.
  const float foam = 1 - SmoothStep01(0.0f, 0.02f, std::abs(v - 0.635f - 0.01f * std::sin(u * 30)));
  const Rgb sand = Scale(Rgb{0.9f, 0.8f, 0.6f}, 0.9f + 0.12f * Fractal(u * 200, v * 200, 2, 242));
  return Mix(sand, Rgb{1, 1, 1}, foam);
}

// A night sky with a band of the galaxy across it and stars of several sizes.
Rgb Stars(float u, float v) {
  // The galaxy band follows the line v = 0.25 + 0.5u.
  const float band = std::exp(-std::pow((v - 0.25f - 0.5f * u) / 0.18f, 2.0f));
  const float dust = Fractal(u * 6, v * 6, 5, 251);
  Rgb c = Mix(Rgb{0.01f, 0.02f, 0.07f}, Rgb{0.04f, 0.08f, 0.2f}, v);
  c = Mix(c, Rgb{0.55f, 0.5f, 0.7f}, band * dust * 0.6f);
  // Stars on a grid of cells, one in a few cells, at a random place in it.
  const float cells = 90, cx = u * cells, cy = v * cells * 0.75f;
  const int ix = int(cx), iy = int(cy);
  const float keep = LatticeValue(ix, iy, 252);
  // The bar for a star drops from 0.75 to 0.45 at the band's centre, so stars crowd there.
  if (keep > 0.75f - 0.3f * band) {
    const float sx = ix + LatticeValue(ix, iy, 253), sy = iy + LatticeValue(ix, iy, 254);
    // Cubing the lattice value makes most stars small.
    const float size = 0.04f + 0.12f * std::pow(LatticeValue(ix, iy, 255), 3.0f);
    const float glow =
        std::exp(-(std::pow(cx - sx, 2.0f) + std::pow(cy - sy, 2.0f)) / (size * size));
    c = Mix(c, Rgb{1, 0.97f, 0.9f}, glow);
  }
  return c;
}

}  // namespace

void WriteTextures(const std::string& folder) {
  const std::filesystem::path textures = std::filesystem::path(folder) / "Textures";
  std::filesystem::create_directories(textures);
  // Textures go into the Textures subfolder as 256-pixel squares.
  for (const auto& [name, paint] : Textures())
    lumetta::SaveJpeg(ColorPicture(256, 256, paint), (textures / name).string(), 92);
}

void WriteReadyBackgrounds(const std::string& folder) {
  const std::filesystem::path cards = std::filesystem::path(folder) / "Cards";
  std::filesystem::create_directories(cards);
  // The backgrounds are plain functions, so a function-pointer table serves; each is saved at 1280
  // by 960 under Cards.
  const std::pair<const char*, Rgb (*)(float, float)> backgrounds[] = {
      {"Abstract Waves.jpg", Waves}, {"Beach.jpg", Beach},        {"Bokeh.jpg", Bokeh},
      {"Clouds.jpg", Sky},           {"Starry Night.jpg", Stars}, {"Velvet.jpg", Velvet},
      {"Wooden Table.jpg", Table},
  };
  for (const auto& [name, paint] : backgrounds)
    lumetta::SaveJpeg(ColorPicture(1280, 960, paint), (cards / name).string(), 90);
}

}  // namespace mkdata
