#include "core/effects/catalog.h"

#include "core/effects/effect_families.h"

namespace lumetta {
namespace {

constexpr int kPresetAmount = 70;

// TColor values, 0x00BBGGRR.
constexpr std::array<WinColor, 9> kColorPresets = {
    0x00FF00, 0x00FFFF, 0x0000FF, 0xFFFF00, 0x0BA9F4, 0xFF71FF, 0xA3E9B5, 0xFFFFFFFF, 0xFF9148};

}  // namespace

ColorChoice PresetColor(int thumbnail) {
  if (thumbnail < 0 || thumbnail >= static_cast<int>(kColorPresets.size())) return {0, 0};
  return {kColorPresets[static_cast<std::size_t>(thumbnail)], kPresetAmount};
}

bool IsCatalogThumbnail(int category, int thumbnail) {
  return category >= 0 && category < static_cast<int>(kEffectCategories.size()) && thumbnail >= 0 &&
         thumbnail < kEffectCategories[static_cast<std::size_t>(category)].thumbnails;
}

bool WorksOnEffectTarget(int category, int thumbnail) {
  return category == kColorCategory || (category == kTraditionalCategory && thumbnail <= 8);
}

void RunCatalogEffect(EffectHost& host, int category, int thumbnail, const ColorChoice& color,
                      int light_brightness) {
  if (!IsCatalogThumbnail(category, thumbnail)) return;
  switch (category) {
    case kColorCategory:
      return ColorEffect(host, color.color, color.amount);
    case kIlluminationCategory:
      return IlluminationEffect(host, thumbnail, light_brightness);
    case kTraditionalCategory:
      return TraditionalEffect(host, thumbnail);
    case kDistortionCategory:
      return DistortionEffect(host, thumbnail);
    case kArtisticCategory:
      return ArtisticEffect(host, thumbnail);
  }
}

}  // namespace lumetta
