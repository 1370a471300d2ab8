// The five catalog tables, one row per thumbnail in the order of the sample
// pictures' names. Each row composes family routines with the settings the
// thumbnail stands for.
#include <array>

#include "core/effects/brightness_contrast.h"
#include "core/effects/catalog.h"
#include "core/effects/effect_families.h"
#include "core/effects/keyed_effects.h"
#include "core/effects/sharpen_blur_effects.h"

namespace lumetta {
namespace {

using Settings = const EffectSettings&;
constexpr EffectOn kTarget = EffectOn::kEffectTarget;
constexpr EffectOn kMain = EffectOn::kMainPicture;

constexpr int kToneAmount = 70;
constexpr int kSharpenStrength = 5;

void TintWithChoice(EffectHost& h, Settings s) { ColorEffect(h, s.color.color, s.color.amount); }

// TColor values, 0x00BBGGRR, with what the tint looks like.
struct ColorPreset {
  const char* name;
  WinColor color;
};
constexpr std::array<ColorPreset, 9> kColorPresets = {{
    {"Green tint", 0x00FF00},
    {"Yellow tint", 0x00FFFF},
    {"Red tint", 0x0000FF},
    {"Cyan tint", 0xFFFF00},
    {"Orange tint", 0x0BA9F4},
    {"Pink tint", 0xFF71FF},
    {"Pale green tint", 0xA3E9B5},
    {"Grayscale", 0xFFFFFFFF},  // a white tint leaves the gray of the channel mean
    {"Blue tint", 0xFF9148},
}};
constexpr int kPresetAmount = 70;

// Every color thumbnail tints with the panel's choice: its preset, or the
// manual color when the user asks for it.
constexpr auto kColorTable = [] {
  std::array<CatalogEffect, kColorPresets.size()> table{};
  for (std::size_t i = 0; i < table.size(); ++i)
    table[i] = {kColorPresets[i].name, kTarget, TintWithChoice};
  return table;
}();

// Light texture n of LightTextureName, brightened by the gauge.
template <int n>
void LightThrough(EffectHost& h, Settings s) {
  IlluminationEffect(h, n, s.light_brightness);
}

constexpr std::array<CatalogEffect, 15> kIlluminationTable = {{
    {"Spotlight", kMain, LightThrough<0>},
    {"Light from above", kMain, LightThrough<1>},
    {"Window light", kMain, LightThrough<2>},
    {"Rays from a corner", kMain, LightThrough<3>},
    {"Light through blinds", kMain, LightThrough<4>},
    {"Stage spots", kMain, LightThrough<5>},
    {"Sunburst", kMain, LightThrough<6>},
    {"Glow on the horizon", kMain, LightThrough<7>},
    {"Side light", kMain, LightThrough<8>},
    {"Dappled light", kMain, LightThrough<9>},
    {"Halo", kMain, LightThrough<10>},
    {"Beam of light", kMain, LightThrough<11>},
    {"Diagonal stripes of light", kMain, LightThrough<12>},
    {"Out-of-focus highlights", kMain, LightThrough<13>},
    {"Lit corners", kMain, LightThrough<14>},
}};

constexpr std::array<CatalogEffect, 12> kTraditionalTable = {{
    {"Spray", kTarget, [](EffectHost& h, Settings) { NamedEffect(h, "spray"); }},
    {"Posterize", kTarget, [](EffectHost& h, Settings) { NamedEffect(h, "post"); }},
    {"Wave", kTarget, [](EffectHost& h, Settings) { NamedEffect(h, "wave"); }},
    {"Color noise", kTarget, [](EffectHost& h, Settings) { ToneEffect(h, "color"); }},
    {"Mono noise", kTarget, [](EffectHost& h, Settings) { ToneEffect(h, "mona"); }},
    {"Negative", kTarget, [](EffectHost& h, Settings) { NamedEffect(h, "invert"); }},
    {"Soft blur", kTarget, [](EffectHost& h, Settings) { BlurEffect(h, true, 2); }},
    {"Strong blur", kTarget, [](EffectHost& h, Settings) { BlurEffect(h, false, 3); }},
    {"Sharpen", kTarget, [](EffectHost& h, Settings) { SharpenEffect(h, kSharpenStrength); }},
    {"Brighten", kMain,
     [](EffectHost& h, Settings) { AdjustBrightness(h.MainPicture(), kToneAmount); }},
    {"Darken", kMain,
     [](EffectHost& h, Settings) { AdjustBrightness(h.MainPicture(), -kToneAmount); }},
    {"More contrast", kMain,
     [](EffectHost& h, Settings) { AdjustContrast(h.MainPicture(), kToneAmount); }},
}};

// A smaller fish-eye strength bends more; a larger swirl rate turns farther out.
constexpr std::array<CatalogEffect, 9> kDistortionTable = {{
    {"Slight fish-eye", kMain, [](EffectHost& h, Settings) { FishEyeEffect(h, 1.3); }},
    {"Fish-eye", kMain, [](EffectHost& h, Settings) { FishEyeEffect(h, 1.1); }},
    {"Very strong fish-eye", kMain, [](EffectHost& h, Settings) { FishEyeEffect(h, 0.7); }},
    {"Strong fish-eye", kMain, [](EffectHost& h, Settings) { FishEyeEffect(h, 0.9); }},
    {"Wide swirl", kMain, [](EffectHost& h, Settings) { SwirlEffect(h, 99); }},
    {"Swirl", kMain, [](EffectHost& h, Settings) { SwirlEffect(h, 50); }},
    {"Tight swirl", kMain, [](EffectHost& h, Settings) { SwirlEffect(h, 35); }},
    {"Mosaic", kMain, [](EffectHost& h, Settings) { MosaicEffect(h); }},
    {"Zigzag", kMain, [](EffectHost& h, Settings) { ZigzagEffect(h, 20); }},
}};

// Plasma texture n of PlasmaTextureName laid over the main picture.
template <int n>
void Plasma(EffectHost& h, Settings) {
  PlasmaOverlay(h, h.MainPicture(), n);
}

// The vignette tones the effect target but brightens and fades the main
// picture, whose snapshot it records.
constexpr std::array<CatalogEffect, 12> kArtisticTable = {{
    {"Rippled glass", kMain, [](EffectHost& h, Settings) { DisplaceByPlasma(h, "Plasma/04.bmp"); }},
    {"Ripple rings", kMain, [](EffectHost& h, Settings) { DisplaceByPlasma(h, "Plasma/05.bmp"); }},
    {"Sepia vignette", kMain, [](EffectHost& h, Settings) { TintedVignette(h); }},
    {"Fire plasma", kMain, Plasma<4>},
    {"Green aurora plasma", kMain, Plasma<6>},
    {"Ocean plasma", kMain, Plasma<1>},
    {"Rainbow plasma", kMain, Plasma<2>},
    {"Violet whirl plasma", kMain, Plasma<3>},
    {"Gold thread plasma", kMain, Plasma<5>},
    {"Soft swirl plasma", kMain, Plasma<7>},
    {"Candy plasma", kMain, Plasma<8>},
    {"Deep-sea plasma", kMain, Plasma<9>},
}};

constexpr EffectCategory Category(const char* name, const char* folder,
                                  std::span<const CatalogEffect> table) {
  return {name, folder, static_cast<int>(table.size()), table};
}

}  // namespace

ColorChoice PresetColor(int thumbnail) {
  if (thumbnail < 0 || thumbnail >= static_cast<int>(kColorPresets.size())) return {0, 0};
  return {kColorPresets[static_cast<std::size_t>(thumbnail)].color, kPresetAmount};
}

constexpr std::array<EffectCategory, 5> kEffectCategories = {{
    Category("Color Effects", "Prev/Effects/Color", kColorTable),
    Category("Illumination Effects", "Prev/Effects/Svetos", kIlluminationTable),
    Category("Traditional Effects", "Prev/Effects/Tradic", kTraditionalTable),
    Category("Distortion Effects", "Prev/Effects/Geom", kDistortionTable),
    Category("Artistic Effects", "Prev/Effects/Art", kArtisticTable),
}};

}  // namespace lumetta
