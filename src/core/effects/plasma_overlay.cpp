/*
 * One of nine plasma textures is drawn over a picture, and the texture is its own mask. It is
 * stretched with linear filtering; each band row's intensities become its alpha, and
 * BlendThroughWeights mixes that row into the matching picture row in place.
 */
#include <array>
#include <vector>

#include "core/effects/effect_families.h"
#include "core/effects/row_blend.h"
#include "core/effects/texture_stretch.h"

namespace lumetta {
namespace {

constexpr std::array<const char*, 9> kPlasmaTextures = {
    "Plasma/03.jpg", "Plasma/01.jpg",   "Plasma/05.jpg",   "Plasma/002.jpg", "Plasma/007.jpg",
    "Plasma/06.jpg", "Plasma/s001.jpg", "Plasma/s002.jpg", "Plasma/s003.jpg"};

}  // namespace

// `n` counts from 1: n = 1 gives the first name, and 0 or anything past 9 gives nullptr.
const char* PlasmaTextureName(int n) {
  if (n < 1 || n > static_cast<int>(kPlasmaTextures.size())) return nullptr;
  return kPlasmaTextures[static_cast<std::size_t>(n - 1)];
}

void PlasmaOverlay(EffectHost& host, Bitmap32& picture, int n) {
  const char* name = PlasmaTextureName(n);
  // An unknown number loads nothing and leaves the picture as it was.
  if (!name) return;
  // Per row: B := T * a + B * (1 - a), a the intensity of T itself.
  const int width = picture.Width();
  std::vector<std::uint8_t> weights(static_cast<std::size_t>(width));
  ForEachLinearBand(host.LoadDataPicture(name), width, picture.Height(),
                    [&](const Bitmap32& band, int top, int rows) {
                      for (int r = 0; r < rows; ++r) {
                        IntensityRow(band.Row(r), weights.data(), width);
                        BlendThroughWeights(band.Row(r), weights.data(), picture.Row(top + r),
                                            width);
                      }
                    });
}

}  // namespace lumetta
