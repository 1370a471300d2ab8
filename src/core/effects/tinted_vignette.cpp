#include "core/effects/brightness_contrast.h"
#include "core/effects/effect_families.h"
#include "core/effects/round_trip.h"
#include "core/effects/texture_stretch.h"
#include "core/effects/tint.h"
#include "core/image/blend.h"
#include "core/image/vector_clones.h"

namespace lumetta {
namespace {

constexpr int kVignetteBrightening = 150;

// One row of the picture drawn, with the mask's intensity as its alpha, onto
// opaque black: the toned picture fades to black where the mask is dark. The
// result is opaque, as the picture it replaces was.
LUMETTA_VECTOR_CLONES void FadeRow(const std::uint8_t* mask, Color32* row, int count) {
  for (int x = 0; x < count; ++x) {
    const std::uint32_t w = mask[x];
    const Color32 src = (row[x] & 0x00FFFFFFu) | w << 24;
    const Color32 faded = BlendChannels(src, kOpaqueBlack, w);
    row[x] = (w == 255 ? src : faded) | 0xFF000000u;
  }
}

}  // namespace

// The whole vignette acts on the main picture, whose snapshot the artistic
// family records: toning a selected layer here would be a change that
// neither Cancel nor the next preview could take back.
void TintedVignette(EffectHost& host) {
  host.SetAllColor(kSepiaColor);
  Bitmap32& picture = host.MainPicture();
  const WinColor sepia = host.AllColor();
  RoundTrip24(host.Workspace(), picture, false, [sepia](Picture24& p) { Tint(p, sepia); });
  AdjustBrightness(picture, kVignetteBrightening);
  const Bitmap32 mask = host.LoadDataPicture("Masks/M12.png");
  StretchedIntensity intensity(mask, picture.Width(), picture.Height(), false);
  for (int y = 0; y < picture.Height(); ++y)
    FadeRow(intensity.Row(y), picture.Row(y), picture.Width());
}

}  // namespace lumetta
