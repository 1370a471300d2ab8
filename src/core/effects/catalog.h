#pragma once

#include <array>
#include <string>

#include "core/effects/effect_host.h"
#include "core/image/color32.h"

namespace lumetta {

// The effect catalog: five categories, each a folder of sample thumbnails
// under the data folder, addressed by their index in the folder's files
// sorted by name without regard to case; the dispatch below depends on it.
struct EffectCategory {
  const char* name;
  const char* folder;  // relative to the data folder
  int thumbnails;      // how many the dispatch serves
};

inline constexpr std::array<EffectCategory, 5> kEffectCategories = {{
    {"Color Effects", "Prev/Effects/Color", 9},
    {"Illumination Effects", "Prev/Effects/Svetos", 15},
    {"Traditional Effects", "Prev/Effects/Tradic", 12},
    {"Distortion Effects", "Prev/Effects/Geom", 9},
    {"Artistic Effects", "Prev/Effects/Art", 12},
}};

// The size of a catalog thumbnail, shown on white with a white border.
constexpr int kThumbnailWidth = 80;
constexpr int kThumbnailHeight = 70;

enum CategoryIndex {
  kColorCategory,
  kIlluminationCategory,
  kTraditionalCategory,
  kDistortionCategory,
  kArtisticCategory
};

// The tint of the color category and how much it brightens afterwards.
struct ColorChoice {
  WinColor color;
  int amount;
};

// The preset of color thumbnail 0..8, amount 70. Preset 7 has all bits set:
// a white tint, which leaves the gray of each pixel's channel mean.
ColorChoice PresetColor(int thumbnail);

// Whether the dispatch serves this thumbnail.
bool IsCatalogThumbnail(int category, int thumbnail);

// Whether the thumbnail's effect changes the effect target (a selected
// layer) rather than always the main picture.
bool WorksOnEffectTarget(int category, int thumbnail);

// Runs a thumbnail's effect: the color category tints with `color`, the
// illumination category brightens by `light_brightness`. Thumbnails outside
// the dispatch do nothing.
void RunCatalogEffect(EffectHost& host, int category, int thumbnail, const ColorChoice& color,
                      int light_brightness);

}  // namespace lumetta
