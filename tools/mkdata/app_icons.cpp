/*
 * Generates the program's icon from one set of shape constants in a 256-unit square: a rounded
 * tile, a sky gradient, a sun disc, a ridge polygon and a glint star. ColorAt gives the colour of
 * any point by testing the shapes from top to bottom. DrawIcon supersamples that into a bitmap
 * whose alpha is the coverage, once per raster size. IconSvg writes the same shapes as SVG
 * elements in back-to-front order, and WriteAppIcons lays both out in the hicolor tree.
 */
#include "app_icons.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>

#include "core/error.h"
#include "core/io/picture_files.h"

namespace mkdata {
namespace {

// The icon in a 256-unit square: a rounded tile of evening sky, a low sun, a
// dark ridge in front of it and a glint of light. The raster and the SVG are
// both drawn from these numbers, so they cannot drift apart.
constexpr float kTileLeft = 16, kTileRight = 240, kTileRadius = 48;
// These are gradient end colours as 0xRRGGBB values; Mix and Hex read them by byte shifts.
constexpr std::uint32_t kSkyTop = 0x3B2A7A, kSkyBottom = 0xF59E0B;
constexpr float kSunX = 112, kSunY = 132, kSunRadius = 46;
constexpr std::uint32_t kSunColor = 0xFDE68A;

struct Point {
  float x, y;
};
// The first five points trace the ridge line; the last two close it along the tile's bottom edge
// at 240.
constexpr Point kRidge[] = {{16, 204},  {76, 142},  {118, 186}, {166, 126},
                            {240, 196}, {240, 240}, {16, 240}};
constexpr std::uint32_t kRidgeColor = 0x1F2937;
// This is an eight-point star around (184, 72): the tips lie 28 units out on the axes and the
// inner points 7 units out on each diagonal.
constexpr Point kGlint[] = {{184, 44},  {191, 65}, {212, 72}, {191, 79},
                            {184, 100}, {177, 79}, {156, 72}, {177, 65}};
constexpr std::uint32_t kGlintColor = 0xFFFFFF;

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};
// Samples per pixel side: enough that the 16-pixel icon's edges are smooth.
constexpr int kSubsamples = 4;

// Clamping into the inner square [64, 192] leaves an offset only in the corners, where the point
// must lie within the radius of the corner centre. For (20, 20) the clamp gives (64, 64), so dx =
// dy = -44 and 3872 > 2304, which is outside.
bool InTile(float x, float y) {
  const float lo = kTileLeft + kTileRadius, hi = kTileRight - kTileRadius;
  const float dx = x - std::clamp(x, lo, hi), dy = y - std::clamp(y, lo, hi);
  return x >= kTileLeft && x < kTileRight && y >= kTileLeft && y < kTileRight &&
         dx * dx + dy * dy <= kTileRadius * kTileRadius;
}

// Even-odd rule, as the SVG's default fill is for these simple outlines.
bool InPolygon(std::span<const Point> polygon, float x, float y) {
  bool inside = false;
  // j trails i, starting on the last vertex, so the closing edge from the last point back to the
  // first is tested too.
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point a = polygon[i], b = polygon[j];
    // An edge counts when it straddles the horizontal line through y and crosses it to the right
    // of x; the straddle test keeps b.y - a.y nonzero.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

std::uint32_t Mix(std::uint32_t from, std::uint32_t to, float t) {
  std::uint32_t out = 0;
  for (int shift : {0, 8, 16}) {
    const float a = static_cast<float>((from >> shift) & 0xFF);
    const float b = static_cast<float>((to >> shift) & 0xFF);
    // Each channel is blended linearly and rounded by adding 0.5; the top byte of out stays zero.
    out |= static_cast<std::uint32_t>(a + (b - a) * t + 0.5f) << shift;
  }
  return out;
}

// The color at a point of the square, or nothing outside the tile.
std::optional<std::uint32_t> ColorAt(float x, float y) {
  if (!InTile(x, y)) return std::nullopt;
  // The tests run from the topmost shape down, the reverse of the SVG's drawing order, so the
  // first hit is the visible one.
  if (InPolygon(kGlint, x, y)) return kGlintColor;
  if (InPolygon(kRidge, x, y)) return kRidgeColor;
  const float sx = x - kSunX, sy = y - kSunY;
  if (sx * sx + sy * sy <= kSunRadius * kSunRadius) return kSunColor;
  // t runs from 0 at the tile's top edge to 1 at its bottom, the same span as the SVG gradient.
  return Mix(kSkyTop, kSkyBottom, (y - kTileLeft) / (kTileRight - kTileLeft));
}

lumetta::Bitmap32 DrawIcon(int size) {
  lumetta::Bitmap32 icon(size, size);
  // This is square units per subsample: at size 16 it is 4, so a pixel's samples fall at 2, 6, 10
  // and 14 units along each axis.
  const float unit = 256.0f / static_cast<float>(size * kSubsamples);
  for (int y = 0; y < size; ++y) {
    lumetta::Color32* row = icon.Row(y);
    for (int x = 0; x < size; ++x) {
      std::array<std::uint32_t, 3> sum{};
      std::uint32_t covered = 0;
      for (int sy = 0; sy < kSubsamples; ++sy)
        for (int sx = 0; sx < kSubsamples; ++sx) {
          const auto color = ColorAt((static_cast<float>(x * kSubsamples + sx) + 0.5f) * unit,
                                     (static_cast<float>(y * kSubsamples + sy) + 0.5f) * unit);
          if (!color) continue;
          ++covered;
          for (int c = 0; c < 3; ++c) sum[c] += (*color >> (8 * c)) & 0xFF;
        }
      std::uint32_t pixel = 0;
      if (covered > 0) {
        // Alpha is the covered share of the 16 samples; 8 covered gives 255 * 8 / 16 = 127.
        pixel = (255 * covered / (kSubsamples * kSubsamples)) << 24;
        // Colour is averaged over covered samples only and rounded by adding half the count; a
        // pixel no sample hits stays 0.
        for (int c = 0; c < 3; ++c) pixel |= (sum[c] + covered / 2) / covered << (8 * c);
      }
      row[x] = pixel;
    }
  }
  return icon;
}

std::string Hex(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFF);
  return text;
}

std::string Points(std::span<const Point> polygon) {
  std::string text;
  for (const Point& p : polygon) {
    // Writes space-separated x,y pairs truncated to integers; every shape constant is whole, so
    // nothing is lost.
    if (!text.empty()) text.append(" ");
    text.append(std::to_string(static_cast<int>(p.x)))
        .append(",")
        .append(std::to_string(static_cast<int>(p.y)));
  }
  return text;
}

std::string IconSvg() {
  const int tile = static_cast<int>(kTileLeft), span = static_cast<int>(kTileRight - kTileLeft);
  const std::string rect = "x=\"" + std::to_string(tile) + "\" y=\"" + std::to_string(tile) +
                           "\" width=\"" + std::to_string(span) + "\" height=\"" +
                           std::to_string(span) + "\" rx=\"" +
                           std::to_string(static_cast<int>(kTileRadius)) + "\"";
  // userSpaceOnUse puts the gradient at absolute y 16 to 240, so it matches the t that ColorAt
  // passes to Mix.
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
      "viewBox=\"0 0 256 256\">\n<defs>\n"
      "<linearGradient id=\"sky\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" +
      std::to_string(tile) + "\" x2=\"0\" y2=\"" + std::to_string(tile + span) +
      "\"><stop offset=\"0\" stop-color=\"" + Hex(kSkyTop) +
      "\"/><stop offset=\"1\" stop-color=\"" + Hex(kSkyBottom) + "\"/></linearGradient>\n" +
      "<clipPath id=\"tile\"><rect " + rect + "/></clipPath>\n</defs>\n";
  svg.append("<g clip-path=\"url(#tile)\">\n<rect " + rect + " fill=\"url(#sky)\"/>\n");
  svg.append("<circle cx=\"" + std::to_string(static_cast<int>(kSunX)) + "\" cy=\"" +
             std::to_string(static_cast<int>(kSunY)) + "\" r=\"" +
             std::to_string(static_cast<int>(kSunRadius)) + "\" fill=\"" + Hex(kSunColor) +
             "\"/>\n");
  svg.append("<polygon points=\"" + Points(kRidge) + "\" fill=\"" + Hex(kRidgeColor) + "\"/>\n");
  svg.append("<polygon points=\"" + Points(kGlint) + "\" fill=\"" + Hex(kGlintColor) + "\"/>\n");
  svg.append("</g>\n</svg>\n");
  return svg;
}

}  // namespace

void WriteAppIcons(const std::string& folder, const std::string& icon_name) {
  const std::filesystem::path theme = std::filesystem::path(folder) / "hicolor";
  for (int size : kSizes) {
    const std::string side = std::to_string(size);
    const std::filesystem::path apps = theme / (side + "x" + side) / "apps";
    std::filesystem::create_directories(apps);
    lumetta::SavePng(DrawIcon(size), (apps / (icon_name + ".png")).string(),
                     lumetta::PngChannels::kRgba);
  }
  const std::filesystem::path scalable = theme / "scalable/apps";
  std::filesystem::create_directories(scalable);
  const std::filesystem::path svg_path = scalable / (icon_name + ".svg");
  std::ofstream out(svg_path, std::ios::binary);
  out << IconSvg();
  // Only the stream's state after the write is checked, so both a failed open and a failed write
  // end here.
  if (!out) throw lumetta::Error("Cannot write " + svg_path.string() + ".");
}

}  // namespace mkdata
