#include <array>

#include "core/effects/brightness_contrast.h"
#include "core/effects/effect_families.h"
#include "core/effects/texture_stretch.h"
#include "core/image/blend.h"
#include "core/image/rounding.h"

namespace lumetta {
namespace {

// Thumbnails 13 and 14 light with files 15 and 14, in that order.
constexpr std::array<const char*, 15> kLightTextures = {
    "Svet/01.jpg", "Svet/02.jpg", "Svet/03.jpg", "Svet/04.jpg", "Svet/05.jpg",
    "Svet/06.jpg", "Svet/07.jpg", "Svet/08.jpg", "Svet/09.jpg", "Svet/10.jpg",
    "Svet/11.jpg", "Svet/12.jpg", "Svet/13.jpg", "Svet/15.jpg", "Svet/14.jpg"};

// One row of B := C * a + B * (1 - a), where C is B brightened through
// `table` and a the light's intensity.
void LightRow(const ChannelTable& table, const Color32* light, Color32* row, int count) {
  const std::uint8_t* t = table.data();
  for (int x = 0; x < count; ++x) {
    const Color32 b = row[x];
    const Color32 brightened = Color32{Intensity(light[x])} << 24 |
                               Color32{t[(b >> 16) & 0xFF]} << 16 |
                               Color32{t[(b >> 8) & 0xFF]} << 8 | t[b & 0xFF];
    row[x] = BlendPixel(brightened, b, 255);
  }
}

}  // namespace

const char* LightTextureName(int thumbnail) {
  if (thumbnail < 0 || thumbnail >= static_cast<int>(kLightTextures.size())) return nullptr;
  return kLightTextures[static_cast<std::size_t>(thumbnail)];
}

void IlluminationEffect(EffectHost& host, int thumbnail, int brightness) {
  const char* texture_name = LightTextureName(thumbnail);
  if (!texture_name) return;
  host.RecordMainPictureUndo();
  Bitmap32 light = host.LoadDataPicture(texture_name);
  Bitmap32& picture = host.MainPicture();
  // Amount 0 would leave the copy as it is, which the identity table does too.
  const ChannelTable table = BrightnessTable(Round(brightness * 1.7));
  ForEachLinearBand(std::move(light), picture.Width(), picture.Height(),
                    [&](const Bitmap32& band, int top, int rows) {
                      for (int r = 0; r < rows; ++r)
                        LightRow(table, band.Row(r), picture.Row(top + r), picture.Width());
                    });
}

}  // namespace lumetta
