/*
 * Applies one of twelve thumbnail effects, picked by index, after recording an undo step: indices
 * 0 to 8 go through the named, tone, blur and sharpen effects, and 9 to 11 change the main
 * picture's brightness or contrast directly.
 */
#include "core/effects/brightness_contrast.h"
#include "core/effects/effect_families.h"
#include "core/effects/keyed_effects.h"
#include "core/effects/sharpen_blur_effects.h"

namespace lumetta {
namespace {

constexpr int kToneAmount = 70;
constexpr int kSharpenStrength = 5;

}  // namespace

void TraditionalEffect(EffectHost& host, int thumbnail) {
  // An index outside 0..11 does nothing, not even an undo record.
  if (thumbnail < 0 || thumbnail > 11) return;
  // The undo kind follows where the change lands: the effect routines for 0 to 8, the main picture
  // for 9 to 11.
  if (thumbnail <= 8)
    host.RecordEffectUndo();
  else
    host.RecordMainPictureUndo();
  switch (thumbnail) {
    case 0:
      return NamedEffect(host, "spray");
    case 1:
      return NamedEffect(host, "post");
    case 2:
      return NamedEffect(host, "wave");
    case 3:
      return ToneEffect(host, "color");
    case 4:
      return ToneEffect(host, "mona");
    case 5:
      return NamedEffect(host, "invert");
    case 6:
      return BlurEffect(host, true, 2);
    case 7:
      return BlurEffect(host, false, 3);
    case 8:
      return SharpenEffect(host, kSharpenStrength);
    case 9:
      return AdjustBrightness(host.MainPicture(), kToneAmount);
    case 10:
      return AdjustBrightness(host.MainPicture(), -kToneAmount);
    case 11:
      return AdjustContrast(host.MainPicture(), kToneAmount);
  }
}

}  // namespace lumetta
