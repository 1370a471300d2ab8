#include <array>

#include "core/effects/effect_families.h"
#include "core/effects/texture_stretch.h"
#include "core/image/blend.h"

namespace lumetta {
namespace {

constexpr std::array<const char*, 9> kPlasmaTextures = {
    "Plasma/03.jpg", "Plasma/01.jpg",   "Plasma/05.jpg",   "Plasma/002.jpg", "Plasma/007.jpg",
    "Plasma/06.jpg", "Plasma/s001.jpg", "Plasma/s002.jpg", "Plasma/s003.jpg"};

// One row of B := T * a + B * (1 - a), a the intensity of T itself.
void OverlayRow(const Color32* plasma, Color32* row, int count) {
  for (int x = 0; x < count; ++x) {
    const Color32 t = plasma[x];
    row[x] = BlendPixel((t & 0x00FFFFFFu) | Color32{Intensity(t)} << 24, row[x], 255);
  }
}

}  // namespace

const char* PlasmaTextureName(int n) {
  if (n < 1 || n > static_cast<int>(kPlasmaTextures.size())) return nullptr;
  return kPlasmaTextures[static_cast<std::size_t>(n - 1)];
}

void PlasmaOverlay(EffectHost& host, Bitmap32& picture, int n) {
  const char* name = PlasmaTextureName(n);
  if (!name) return;
  ForEachLinearBand(host.LoadDataPicture(name), picture.Width(), picture.Height(),
                    [&](const Bitmap32& band, int top, int rows) {
                      for (int r = 0; r < rows; ++r)
                        OverlayRow(band.Row(r), picture.Row(top + r), picture.Width());
                    });
}

}  // namespace lumetta
