#include <algorithm>
#include <array>
#include <vector>

#include "core/effects/brightness_contrast.h"
#include "core/effects/effect_families.h"
#include "core/effects/row_blend.h"
#include "core/effects/texture_stretch.h"
#include "core/image/rounding.h"

namespace lumetta {
namespace {

// Thumbnails 13 and 14 light with files 15 and 14, in that order.
constexpr std::array<const char*, 15> kLightTextures = {
    "Svet/01.jpg", "Svet/02.jpg", "Svet/03.jpg", "Svet/04.jpg", "Svet/05.jpg",
    "Svet/06.jpg", "Svet/07.jpg", "Svet/08.jpg", "Svet/09.jpg", "Svet/10.jpg",
    "Svet/11.jpg", "Svet/12.jpg", "Svet/13.jpg", "Svet/15.jpg", "Svet/14.jpg"};

}  // namespace

const char* LightTextureName(int texture) {
  if (texture < 0 || texture >= static_cast<int>(kLightTextures.size())) return nullptr;
  return kLightTextures[static_cast<std::size_t>(texture)];
}

void IlluminationEffect(EffectHost& host, int texture, int brightness) {
  const char* texture_name = LightTextureName(texture);
  if (!texture_name) return;
  Bitmap32 light = host.LoadDataPicture(texture_name);
  Bitmap32& picture = host.MainPicture();
  // Amount 0 would leave the copy as it is, which the identity table does too.
  const ChannelTable table = BrightnessTable(Round(brightness * 1.7));
  // Per row: B := C * a + B * (1 - a), C the row brightened, a the light's
  // intensity.
  const int width = picture.Width();
  std::vector<std::uint8_t> weights(static_cast<std::size_t>(width));
  std::vector<Color32> brightened(static_cast<std::size_t>(width));
  ForEachLinearBand(std::move(light), width, picture.Height(),
                    [&](const Bitmap32& band, int top, int rows) {
                      for (int r = 0; r < rows; ++r) {
                        Color32* row = picture.Row(top + r);
                        std::copy(row, row + width, brightened.begin());
                        ApplyChannelTable(table, brightened.data(), width);
                        IntensityRow(band.Row(r), weights.data(), width);
                        BlendThroughWeights(brightened.data(), weights.data(), row, width);
                      }
                    });
}

}  // namespace lumetta
