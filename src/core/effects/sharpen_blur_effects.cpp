/*
 * Sharpen and blur run on the effect target through the 24-bit round trip, or straight on a given
 * bitmap.
 */
#include "core/effects/sharpen_blur_effects.h"

#include <utility>

#include "core/effects/filters/filters.h"
#include "core/effects/round_trip.h"
#include "core/image/rounding.h"

namespace lumetta {

void SharpenEffect(EffectHost& host, int strength) {
  RoundTrip24(host, [strength](Picture24& p) {
    Picture24 sharpened;
    SharpenPicture(p, sharpened, static_cast<float>(strength));
    // SharpenPicture writes into a second picture, so its result is moved into `p` for the round
    // trip to take back.
    p = std::move(sharpened);
  });
}

void BlurEffect(EffectHost& host, bool defocus, int amount) {
  RoundTrip24(host, [defocus, amount](Picture24& p) {
    if (defocus)
      Blur(p, amount);
    else
      RepeatBlur(p, amount);
  });
}

void ScaledBlur(Bitmap32& bitmap, int amount) {
  Picture24 p = ToPicture24(bitmap);
  // For width 1600 and amount 3, 3 * 2.0 gives 6 passes.
  RepeatBlur(p, Round(amount * (bitmap.Width() / 800.0)));
  FromPicture24(p, bitmap);
}

}  // namespace lumetta
