#include "ornament_patterns.h"

#include <array>
#include <cmath>
#include <filesystem>

#include "core/io/picture_files.h"
#include "texture_drawing.h"

namespace mkdata {
namespace {

constexpr float kPi = 3.14159265f;

float Frac(float x) { return x - std::floor(x); }
// 1 at the middle of each period of `x`, 0 at its ends.
float Tri(float x) { return 1 - std::abs(2 * Frac(x) - 1); }
float Inside(bool in) { return in ? 1.0f : 0.0f; }

// Each motif gives how much of the foreground covers (u, v) of one period,
// 0 .. 1; the tile is exactly one period, so it repeats without a seam.
using Motif = float (*)(float u, float v);

const std::array<Motif, 13> kMotifs = {
    // Checks.
    [](float u, float v) { return Inside((int(u * 2) + int(v * 2)) % 2 == 0); },
    // Diagonal stripes.
    [](float u, float v) { return Inside(Frac(2 * (u + v)) < 0.5f); },
    // Dots on a staggered grid.
    [](float u, float v) {
      const float centre = std::hypot(u - 0.5f, v - 0.5f);
      const float corner = std::hypot(std::min(u, 1 - u), std::min(v, 1 - v));
      return Inside(std::min(centre, corner) < 0.2f);
    },
    // Zigzag.
    [](float u, float v) {
      return Inside(std::abs(Frac(v * 2) - (0.25f + 0.5f * Tri(u))) < 0.13f);
    },
    // Waves.
    [](float u, float v) {
      return Inside(std::abs(Frac(v * 2) - (0.5f + 0.22f * std::sin(2 * kPi * u))) < 0.12f);
    },
    // A Greek key, drawn on an 8 x 8 grid.
    [](float u, float v) {
      static const char* const key[8] = {"#######.", "#.....#.", "#.###.#.", "#.#.#.#.",
                                         "#.#...#.", "#.#####.", "#.......", "########"};
      return Inside(key[int(v * 8) & 7][int(u * 8) & 7] == '#');
    },
    // Hearts.
    [](float u, float v) {
      const float x = (u - 0.5f) * 2.6f, y = (0.45f - v) * 2.6f;
      const float a = x * x + y * y - 1;
      return Inside(a * a * a - x * x * y * y * y <= 0);
    },
    // Five-pointed stars.
    [](float u, float v) {
      const float x = u - 0.5f, y = v - 0.5f;
      const float angle = std::atan2(y, x) + kPi / 2;
      const float reach = 0.2f + 0.17f * std::pow(0.5f + 0.5f * std::cos(5 * angle), 3.0f);
      return Inside(std::hypot(x, y) < reach);
    },
    // Fish scales: arcs of circles on a staggered grid, shaded towards the rim.
    [](float u, float v) {
      float d = 9;
      for (const auto& c : {std::array<float, 2>{0.5f, 0.0f},
                            {0.0f, 0.5f},
                            {1.0f, 0.5f},
                            {0.5f, 1.0f},
                            {0.0f, -0.5f},
                            {1.0f, -0.5f}})
        if (v >= c[1]) d = std::min(d, std::hypot(u - c[0], v - c[1]));
      return d > 0.5f ? 0.0f : SmoothStep01(0.2f, 0.5f, d);
    },
    // Rope: twisted strands, lit along their middles.
    [](float u, float v) {
      return std::pow(Tri(2 * (u + v) + 0.15f * std::sin(2 * kPi * v)), 1.5f);
    },
    // Crosses.
    [](float u, float v) {
      const float x = std::abs(u - 0.5f), y = std::abs(v - 0.5f);
      return Inside((x < 0.09f && y < 0.32f) || (y < 0.09f && x < 0.32f));
    },
    // Diamonds with a thin outline.
    [](float u, float v) {
      const float d = std::abs(u - 0.5f) + std::abs(v - 0.5f);
      return Inside(d < 0.34f) + 0.6f * Inside(d > 0.42f && d < 0.47f);
    },
    // Bricks.
    [](float u, float v) {
      const int row = int(v * 2);
      const float x = Frac(u + (row % 2) * 0.5f), y = Frac(v * 2);
      return Inside(x > 0.04f && x < 0.96f && y > 0.08f && y < 0.92f);
    },
};

struct Palette {
  Rgb back, fore;
};

const std::array<Palette, 6> kPalettes = {{
    {{0.96f, 0.92f, 0.82f}, {0.12f, 0.2f, 0.45f}},   // navy on cream
    {{0.45f, 0.06f, 0.1f}, {0.93f, 0.76f, 0.3f}},    // gold on burgundy
    {{0.1f, 0.3f, 0.18f}, {0.95f, 0.95f, 0.9f}},     // white on forest green
    {{0.98f, 0.85f, 0.88f}, {0.8f, 0.16f, 0.36f}},   // raspberry on pink
    {{0.16f, 0.16f, 0.18f}, {0.75f, 0.78f, 0.82f}},  // silver on charcoal
    {{0.88f, 0.94f, 0.98f}, {0.1f, 0.45f, 0.7f}},    // sea blue on ice
}};

lumetta::Bitmap32 PatternTile(int size, Motif motif, const Palette& p) {
  return ColorPicture(size, size, [&](float u, float v) {
    // Nine samples a pixel smooth the edges; they wrap, as the tile does.
    float cover = 0;
    const float step = 1.0f / (3 * size);
    for (int j = -1; j <= 1; ++j)
      for (int i = -1; i <= 1; ++i) cover += motif(Frac(u + i * step), Frac(v + j * step));
    const float t = std::clamp(cover / 9, 0.0f, 1.0f);
    return Rgb{p.back.r + (p.fore.r - p.back.r) * t, p.back.g + (p.fore.g - p.back.g) * t,
               p.back.b + (p.fore.b - p.back.b) * t};
  });
}

}  // namespace

void WriteOrnamentPatterns(const std::string& folder) {
  const std::filesystem::path patterns = std::filesystem::path(folder) / "Patterns";
  std::filesystem::create_directories(patterns);
  const int sizes[] = {16, 24, 32};
  for (int n = 1; n <= 38; ++n) {
    const int motif = (n - 1) % 13, round = (n - 1) / 13;
    const Palette& palette = kPalettes[static_cast<std::size_t>((motif + 2 * round) % 6)];
    lumetta::SaveBmp32(
        PatternTile(sizes[(motif + round) % 3], kMotifs[static_cast<std::size_t>(motif)], palette),
        (patterns / ("pat" + std::to_string(n) + ".bmp")).string());
  }
}

}  // namespace mkdata
