#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/effects/effect_host.h"
#include "core/image/color32.h"

namespace lumetta {

// The effect catalog: five categories, each a folder of sample thumbnails
// under the data folder, addressed by their index in the folder's picture
// files sorted by name without regard to case. Each category is a table of
// its thumbnails' effects in that order; a thumbnail past the table does
// nothing.

// The tint of the color category and how much it brightens afterwards.
struct ColorChoice {
  WinColor color;
  int amount;
};

// What the panel's controls say when an effect runs.
struct EffectSettings {
  ColorChoice color;     // the color category's tint: a preset or the manual one
  int light_brightness;  // the illumination category's brightening gauge
};

// Which picture an effect changes, and so which one its undo snapshot holds
// and whether the accent applies: the effect target (the selected layer, else
// the main picture), or always the main picture, whatever is selected.
enum class EffectOn { kEffectTarget, kMainPicture };

// A routine composed from the effect families; the catalog has recorded the
// undo snapshot its table row names before it runs.
using EffectRoutine = void (*)(EffectHost& host, const EffectSettings& settings);

struct CatalogEffect {
  const char* name;  // what the effect does, in a few English words
  EffectOn target;
  EffectRoutine routine;
};

struct EffectCategory {
  const char* name;
  const char* folder;                    // relative to the data folder
  int thumbnails;                        // how many the table serves
  std::span<const CatalogEffect> table;  // in thumbnail order
};

extern const std::array<EffectCategory, 5> kEffectCategories;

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

// The category's table; empty for an index that names no category.
std::span<const CatalogEffect> CategoryTable(int category);

// The table row of a thumbnail, or nullptr where the table has none.
const CatalogEffect* FindCatalogEffect(int category, int thumbnail);

// Whether the table serves this thumbnail.
bool IsCatalogThumbnail(int category, int thumbnail);

// The thumbnail's effect name; empty where the table has none.
std::string_view EffectName(int category, int thumbnail);

// Whether the thumbnail's effect changes the effect target (a selected
// layer) rather than always the main picture.
bool WorksOnEffectTarget(int category, int thumbnail);

// The preset of color thumbnail 0..8, amount 70. Preset 7 has all bits set:
// a white tint, which leaves the gray of each pixel's channel mean.
ColorChoice PresetColor(int thumbnail);

// Runs a thumbnail's effect: records the undo snapshot of the picture its row
// names, then its routine. The color category tints with `color`, the
// illumination category brightens by `light_brightness`. Thumbnails outside
// the table do nothing.
void RunCatalogEffect(EffectHost& host, int category, int thumbnail, const ColorChoice& color,
                      int light_brightness);

}  // namespace lumetta
