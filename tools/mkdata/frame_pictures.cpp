#include "frame_pictures.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "core/io/picture_files.h"
#include "texture_drawing.h"
#include "value_noise.h"

namespace mkdata {
namespace {

namespace fs = std::filesystem;
constexpr float kPi = 3.14159265f;

// The window of a maskless frame: a quiet gray no frame uses anywhere else,
// written losslessly, so that exactly the window turns transparent. Masked
// frames show the same gray where their mask lets the photo through, so
// that every frame looks like a frame in the catalog.
constexpr lumetta::Color32 kKey = lumetta::MakeColor32(181, 182, 184);
constexpr Rgb kWindow{181 / 255.0f, 182 / 255.0f, 184 / 255.0f};

float Frac(float x) { return x - std::floor(x); }
float Tri(float x) { return 1 - std::abs(2 * Frac(x) - 1); }
Rgb Mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Scale(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }

// A moulding's light: bright where its profile faces the top-left light,
// dark where it faces away. `slope` is the profile's rise towards the inside.
float Lit(float slope) { return std::clamp(0.8f + 0.6f * slope, 0.35f, 1.3f); }

// Pixel (x, y) of a w x h frame with a border `band` wide: the distance in
// from the nearest outer edge, and whether the light falls on that side.
struct Edge {
  float depth;  // 0 at the outer edge
  bool lit;     // top or left side
  float along;  // position along the side, in pixels
};
Edge EdgeOf(int x, int y, int w, int h) {
  const int d[4] = {x, y, w - 1 - x, h - 1 - y};
  int side = 0;
  for (int i = 1; i < 4; ++i)
    if (d[i] < d[side]) side = i;
  return {static_cast<float>(d[side]), side < 2, static_cast<float>(side % 2 == 0 ? y : x)};
}

// A frame picture: `paint` for the border, the key color in the window.
template <typename Paint>
lumetta::Bitmap32 KeyedFrame(int w, int h, const lumetta::Rect& window_rect, Paint paint) {
  lumetta::Bitmap32 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool window = x >= window_rect.left && x < window_rect.right && y >= window_rect.top &&
                          y < window_rect.bottom;
      if (window) {
        b.Row(y)[x] = kKey;
        continue;
      }
      const Rgb c = paint(x, y, EdgeOf(x, y, w, h));
      b.Row(y)[x] = lumetta::MakeColor32(Channel(c.r), Channel(c.g), Channel(c.b));
    }
  return b;
}

Rgb Walnut(const Edge& e, float band) {
  const float t = e.depth / band;
  const float slope = t < 0.25f ? 1 : (t < 0.7f ? -0.4f : (t < 0.85f ? 0.8f : -1));
  const float n = Fractal(e.along * 0.01f, e.depth * 0.05f, 4, 301);
  const float grain = Tri(e.depth * 0.12f + 3 * n);
  const Rgb wood = Mix(Rgb{0.3f, 0.17f, 0.08f}, Rgb{0.5f, 0.31f, 0.16f}, grain);
  return Scale(wood, Lit(e.lit ? slope : -slope));
}

Rgb Gold(const Edge& e, float band, std::uint32_t seed) {
  const float t = e.depth / band;
  const float ridge = std::sin(t * kPi * 3);
  const float beads = t > 0.45f && t < 0.6f ? std::sin(Frac(e.along / 18) * kPi) : 0.0f;
  const float n = Fractal(e.along * 0.05f, e.depth * 0.05f, 3, seed);
  const float light = Lit((e.lit ? 1 : -1) * (ridge * 0.5f + beads * 0.6f)) * (0.85f + 0.3f * n);
  return Scale(Rgb{0.83f, 0.64f, 0.25f}, light);
}

void WriteIni(const fs::path& path, const std::string& mask, int x0, int y0) {
  std::ofstream ini(path, std::ios::binary);
  ini << "[Frame]\r\nMaskFileName=" << mask << "\r\n";
  if (!mask.empty()) ini << "[Inviso]\r\nx0=" << x0 << "\r\ny0=" << y0 << "\r\n";
}

}  // namespace

void WriteOriginalFrames(const std::string& folder) {
  const fs::path frames = fs::path(folder) / "Original";
  const fs::path masks = frames / "Mask";
  fs::create_directories(masks);
  const auto save = [&](const char* name, const lumetta::Bitmap32& b) {
    lumetta::SavePng(b, (frames / name).string());
  };

  // Walnut: a carved wooden moulding, keyed window, no description file.
  save("Walnut.png", KeyedFrame(1200, 900, {110, 110, 1090, 790},
                                [](int, int, const Edge& e) { return Walnut(e, 110); }));

  // Polaroid: white card with the wide lip below; its description names no mask.
  save("Polaroid.png", KeyedFrame(900, 1050, {60, 60, 840, 820}, [](int, int, const Edge& e) {
         const float n = Fractal(e.along * 0.02f, e.depth * 0.02f, 2, 311);
         return Scale(Rgb{0.97f, 0.96f, 0.93f}, 0.97f + 0.04f * n);
       }));
  WriteIni(frames / "Polaroid.INI", "", 0, 0);

  // Film: a strip of film with sprocket holes top and bottom.
  save("Film.png", KeyedFrame(1200, 800, {40, 100, 1160, 700}, [](int x, int y, const Edge&) {
         const bool rows = (y >= 30 && y < 80) || (y >= 720 && y < 770);
         const bool hole = rows && Frac(x / 60.0f) > 0.25f && Frac(x / 60.0f) < 0.75f;
         return hole ? Rgb{0.85f, 0.85f, 0.82f} : Rgb{0.06f, 0.05f, 0.05f};
       }));

  // Stamp: a postage stamp's perforated white border on a gray card.
  save("Stamp.png", KeyedFrame(1200, 900, {90, 90, 1110, 810}, [](int, int, const Edge& e) {
         const float nearest = std::round(e.along / 40) * 40;
         const bool hole = e.depth < 22 && std::hypot(e.along - nearest, e.depth - 4) < 14;
         if (e.depth < 12 || hole) return Rgb{0.35f, 0.36f, 0.38f};
         return e.depth > 80 ? Rgb{0.55f, 0.1f, 0.12f} : Rgb{0.98f, 0.97f, 0.94f};
       }));

  // Gilded: a gold moulding whose soft-cornered window is a mask smaller
  // than the frame, placed by the description file: white over 180 .. 1020
  // across and 180 .. 720 down, its corners rounded.
  save("Gilded.png", ColorPicture(1200, 900, [](float u, float v) {
         const Edge e = EdgeOf(int(u * 1200), int(v * 900), 1200, 900);
         return e.depth < 190 ? Gold(e, 190, 321) : kWindow;
       }));
  lumetta::SavePng(GrayPicture(960, 660,
                               [](float u, float v) {
                                 const float dx = std::max(std::abs(u - 0.5f) * 960 - 380, 0.0f);
                                 const float dy = std::max(std::abs(v - 0.5f) * 660 - 230, 0.0f);
                                 return 1 - SmoothStep01(40, 50, std::hypot(dx, dy));
                               }),
                   (masks / "Gilded Window.png").string());
  WriteIni(frames / "Gilded.INI", "Gilded Window.png", 120, 120);

  // Oval: a carved gold ring round a soft oval window on dark velvet, the
  // mask as large as the frame. r is 1 at the mask's oval.
  save("Oval.png", ColorPicture(900, 1200, [](float u, float v) {
         const float r = std::hypot((u - 0.5f) / 0.4f, (v - 0.5f) / 0.42f);
         if (r < 0.95f) return kWindow;
         if (r < 1.12f) {
           const float across = (r - 0.95f) / 0.17f;
           const float leaf = std::sin(std::atan2(v - 0.5f, u - 0.5f) * 36) * 0.35f;
           return Scale(Rgb{0.82f, 0.62f, 0.24f}, Lit(std::cos(across * kPi) + leaf * across));
         }
         const Edge e = EdgeOf(int(u * 900), int(v * 1200), 900, 1200);
         if (e.depth < 28) return Gold(e, 28, 341);
         const float n = Fractal(u * 8, v * 8, 4, 342);
         return Scale(Rgb{0.32f, 0.05f, 0.09f}, 0.8f + 0.4f * n);
       }));
  lumetta::SavePng(GrayPicture(900, 1200,
                               [](float u, float v) {
                                 const float r = std::hypot((u - 0.5f) / 0.4f, (v - 0.5f) / 0.42f);
                                 return 1 - SmoothStep01(0.93f, 1.0f, r);
                               }),
                   (masks / "Oval.png").string());
  WriteIni(frames / "Oval.INI", "Oval.png", 0, 0);

  // Passe-partout: a cream mat in a thin black frame, with a bevelled cut
  // round its window. The mask, placed on the mat, opens the window: 142 ..
  // 758 across and 152 .. 1048 down; the bevel, just outside, stays opaque.
  save("Passe-partout.png", ColorPicture(900, 1200, [](float u, float v) {
         const int x = int(u * 900), y = int(v * 1200);
         const Edge e = EdgeOf(x, y, 900, 1200);
         if (e.depth < 24) return Scale(Rgb{0.08f, 0.08f, 0.09f}, Lit(e.lit ? 0.5f : -0.5f));
         const Edge cut = EdgeOf(x - 130, y - 140, 640, 920);
         const bool in_cut = x >= 130 && x < 770 && y >= 140 && y < 1060;
         if (in_cut && cut.depth >= 12) return kWindow;
         if (in_cut) return Scale(Rgb{0.98f, 0.97f, 0.93f}, cut.lit ? 1.0f : 0.8f);
         const float n = Fractal(u * 60, v * 80, 2, 331);
         return Scale(Rgb{0.93f, 0.9f, 0.82f}, 0.96f + 0.05f * n);
       }));
  lumetta::SavePng(GrayPicture(660, 940,
                               [](float u, float v) {
                                 const float edge = std::min(std::min(u * 660, (1 - u) * 660),
                                                             std::min(v * 940, (1 - v) * 940));
                                 return SmoothStep01(21.0f, 23.0f, edge);
                               }),
                   (masks / "Mat.png").string());
  WriteIni(frames / "Passe-partout.INI", "Mat.png", 120, 130);
}

void WriteFrameTiles(const std::string& folder) {
  const fs::path tiles = fs::path(folder) / "Super";
  fs::create_directories(tiles);
  constexpr int kSide = 96;
  // Each tile is lit from above: (u, v) across the tile, v = 0 the outer edge.
  const std::pair<const char*, std::function<Rgb(float, float)>> designs[] = {
      {"01 Walnut.png",
       [](float u, float v) {
         const float n = PeriodicFractal(u, v, 2, 3, 401);
         const float grain = Tri(v * 10 + 2 * n);
         const float slope = v < 0.2f ? 1 : (v < 0.6f ? -0.3f : (v < 0.8f ? 0.7f : -1));
         return Scale(Mix(Rgb{0.3f, 0.17f, 0.08f}, Rgb{0.52f, 0.32f, 0.16f}, grain), Lit(slope));
       }},
      {"02 Gold Beads.png",
       [](float u, float v) {
         const float bead =
             v > 0.35f && v < 0.65f
                 ? std::cos(std::hypot(Frac(u * 4) - 0.5f, (v - 0.5f) * 4 / 1.2f) * kPi)
                 : 0.0f;
         const float slope = v < 0.35f ? 0.8f - v * 4 : (v > 0.65f ? -0.6f : bead);
         return Scale(Rgb{0.85f, 0.66f, 0.26f}, Lit(slope));
       }},
      {"03 Rope.png",
       [](float u, float v) {
         const float strand = Tri(u * 6 + v * 1.5f);
         const float band = v > 0.2f && v < 0.8f ? 1.0f : 0.0f;
         const Rgb rope = Scale(Rgb{0.78f, 0.66f, 0.45f}, 0.55f + 0.6f * std::sqrt(strand));
         return band > 0 ? rope : Scale(Rgb{0.25f, 0.18f, 0.12f}, Lit(v < 0.2f ? 0.6f : -0.6f));
       }},
      {"04 Marble.png",
       [](float u, float v) {
         const float n = PeriodicFractal(u, v, 2, 4, 411);
         const float vein =
             1 - SmoothStep01(0.0f, 0.1f, std::abs(std::sin(2 * kPi * (u + 2.5f * n))));
         const Rgb marble = Mix(Rgb{0.9f, 0.9f, 0.88f}, Rgb{0.35f, 0.4f, 0.38f}, vein * 0.8f);
         return Scale(marble, Lit(v < 0.15f ? 0.8f : (v > 0.85f ? -0.8f : 0.0f)));
       }},
      {"05 Bamboo.png",
       [](float u, float v) {
         const float node = 1 - SmoothStep01(0.0f, 0.04f, std::abs(Frac(u * 2) - 0.5f));
         const float round = std::sin(v * kPi);
         const Rgb cane = Mix(Rgb{0.55f, 0.6f, 0.25f}, Rgb{0.85f, 0.8f, 0.45f}, round);
         return Scale(cane, 0.75f + 0.3f * round - 0.35f * node);
       }},
      {"06 Riveted Steel.png",
       [](float u, float v) {
         const float rivet = std::hypot(Frac(u * 3) - 0.5f, (v - 0.5f) * 3);
         const float brushed = PeriodicFractal(u, v, 16, 2, 421);
         const Rgb steel = Scale(Rgb{0.6f, 0.63f, 0.67f}, 0.9f + 0.15f * brushed);
         if (rivet < 0.22f) return Scale(steel, Lit((0.5f - (v - 0.5f) * 3) * 0.8f));
         return Scale(steel, Lit(v < 0.12f ? 0.8f : (v > 0.88f ? -0.8f : 0.0f)));
       }},
      {"07 Celtic Band.png",
       [](float u, float v) {
         const float a = 0.5f + 0.3f * std::sin(2 * kPi * u * 2),
                     b = 0.5f - 0.3f * std::sin(2 * kPi * u * 2);
         const float da = std::abs(v - a), db = std::abs(v - b);
         const bool over = std::cos(2 * kPi * u * 2) > 0;
         const float d = over ? (da < 0.09f ? da : db) : (db < 0.09f ? db : da);
         const Rgb ground{0.12f, 0.25f, 0.18f};
         if (v < 0.08f || v > 0.92f) return Rgb{0.8f, 0.68f, 0.35f};
         return d < 0.09f ? Scale(Rgb{0.85f, 0.72f, 0.38f}, 1.1f - d * 4) : ground;
       }},
      {"08 Silver.png",
       [](float, float v) {
         const float slope = std::cos(v * kPi * 2.5f);
         return Scale(Rgb{0.75f, 0.77f, 0.8f}, Lit(slope));
       }},
      {"09 Ebony Inlay.png",
       [](float u, float v) {
         const float n = PeriodicFractal(u, v, 4, 2, 431);
         if (v > 0.42f && v < 0.5f) return Scale(Rgb{0.85f, 0.68f, 0.3f}, 1.0f + 0.2f * n);
         return Scale(Rgb{0.1f, 0.08f, 0.08f},
                      Lit(v < 0.2f ? 1.0f : (v > 0.8f ? -1.0f : 0.0f)) + 0.15f * n);
       }},
      // Gilt scallops between two raised rims.
      {"10 Gilt Scallops.png",
       [](float u, float v) {
         const float x = Frac(u * 3) - 0.5f, y = (v - 0.2f) / 0.6f;
         const float shell = std::hypot(x, y * 0.9f);
         const float slope = v < 0.15f      ? 0.9f
                             : v > 0.85f    ? -0.9f
                             : shell < 0.5f ? std::cos(shell * kPi) - y
                                            : -0.4f;
         return Scale(Rgb{0.82f, 0.62f, 0.24f}, Lit(slope));
       }},
  };
  for (const auto& [name, paint] : designs)
    lumetta::SavePng(ColorPicture(kSide, kSide, paint), (tiles / name).string());
}

}  // namespace mkdata
