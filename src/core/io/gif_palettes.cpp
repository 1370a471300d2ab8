#include "core/io/gif_palettes.h"

#include <array>

namespace lumetta {
namespace {

constexpr int kCubeLevels = 6;
constexpr int kCubeStep = 51;

int SquaredDistance(Color32 a, Color32 b) {
  const int dr = int(RedOf(a)) - int(RedOf(b));
  const int dg = int(GreenOf(a)) - int(GreenOf(b));
  const int db = int(BlueOf(a)) - int(BlueOf(b));
  return dr * dr + dg * dg + db * db;
}

std::vector<Color32> MakeHalftone() {
  std::vector<Color32> p;
  for (int r = 0; r < kCubeLevels; ++r)
    for (int g = 0; g < kCubeLevels; ++g)
      for (int b = 0; b < kCubeLevels; ++b)
        p.push_back(MakeColor32(r * kCubeStep, g * kCubeStep, b * kCubeStep));
  for (int i = 0; i < 5; ++i)
    for (int j = 1; j <= 8; ++j) {
      const std::uint32_t v = kCubeStep * i + (kCubeStep * j + 4) / 9;
      p.push_back(MakeColor32(v, v, v));
    }
  return p;
}

// For every sum r + g + b, the index of the gray nearest to the color: the
// squared distance to gray t is 3 (t - sum / 3)^2 plus what does not depend on t.
std::array<std::uint8_t, 766> MakeNearestGray() {
  const std::vector<Color32>& palette = Halftone256Palette();
  std::array<std::uint8_t, 766> nearest{};
  for (int sum = 0; sum <= 765; ++sum) {
    int best = -1, best_distance = 0;
    for (int i = 0; i < 256; ++i) {
      const Color32 c = palette[i];
      if (RedOf(c) != GreenOf(c) || GreenOf(c) != BlueOf(c)) continue;
      const int d = (3 * int(RedOf(c)) - sum) * (3 * int(RedOf(c)) - sum);
      if (best < 0 || d < best_distance) best = i, best_distance = d;
    }
    nearest[sum] = static_cast<std::uint8_t>(best);
  }
  return nearest;
}

}  // namespace

const std::vector<Color32>& BlackAndWhitePalette() {
  static const std::vector<Color32> palette = {kOpaqueBlack, kOpaqueWhite};
  return palette;
}

const std::vector<Color32>& Vga16Palette() {
  static const std::vector<Color32> palette = {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000,
                                               0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
                                               0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                                               0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
  return palette;
}

const std::vector<Color32>& Halftone256Palette() {
  static const std::vector<Color32> palette = MakeHalftone();
  return palette;
}

int NearestColor(const std::vector<Color32>& palette, Color32 c) {
  int best = 0, best_distance = SquaredDistance(c, palette[0]);
  for (int i = 1; i < static_cast<int>(palette.size()); ++i) {
    const int d = SquaredDistance(c, palette[i]);
    if (d < best_distance) best = i, best_distance = d;
  }
  return best;
}

void MapToBlackAndWhite(const Color32* pixels, std::uint8_t* indexes, int count) {
  // Nearer to white than to black exactly when r + g + b > 382.5.
  for (int i = 0; i < count; ++i) {
    const Color32 c = pixels[i];
    indexes[i] = RedOf(c) + GreenOf(c) + BlueOf(c) > 382 ? 1 : 0;
  }
}

void MapToVga16(const Color32* pixels, std::uint8_t* indexes, int count) {
  const std::vector<Color32>& palette = Vga16Palette();
  for (int i = 0; i < count; ++i)
    indexes[i] = static_cast<std::uint8_t>(NearestColor(palette, pixels[i]));
}

// The cube is a grid, so its nearest color is the nearest level channel by
// channel; the grays are a line, so their nearest is the one nearest the mean.
// The palette being the two together, the nearer of these two is the nearest.
void MapToHalftone256(const Color32* pixels, std::uint8_t* indexes, int count) {
  static const std::array<std::uint8_t, 766> nearest_gray = MakeNearestGray();
  const std::vector<Color32>& palette = Halftone256Palette();
  for (int i = 0; i < count; ++i) {
    const Color32 c = pixels[i];
    const int r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
    const int cube = (r + 25) / kCubeStep * 36 + (g + 25) / kCubeStep * 6 + (b + 25) / kCubeStep;
    const int gray = nearest_gray[r + g + b];
    const int dc = SquaredDistance(c, palette[cube]), dg = SquaredDistance(c, palette[gray]);
    indexes[i] = static_cast<std::uint8_t>(dg < dc || (dg == dc && gray < cube) ? gray : cube);
  }
}

}  // namespace lumetta
