#include <array>

#include "core/effects/effect_families.h"
#include "core/effects/filters/filters.h"
#include "core/image/rounding.h"

namespace lumetta {
namespace {

constexpr std::array<double, 4> kFishEyeStrengths = {1.3, 1.1, 0.7, 0.9};
constexpr std::array<int, 3> kSwirlRates = {99, 50, 35};
constexpr int kZigzagAmount = 20;

}  // namespace

void DistortionEffect(EffectHost& host, int thumbnail) {
  if (thumbnail < 0 || thumbnail > 8) return;
  host.RecordMainPictureUndo();
  Bitmap32& picture = host.MainPicture();
  // The workspace picture serves as the working copy; the main picture
  // receives a result only once the routine has returned, so a routine that
  // stops with an error leaves it as it was.
  Picture24& working = host.Workspace().picture;
  ToPicture24(picture, working);
  if (thumbnail <= 6) {
    Picture24 result(picture.Width(), picture.Height());
    if (thumbnail <= 3)
      FishEye(working, result, kFishEyeStrengths[static_cast<std::size_t>(thumbnail)]);
    else
      Swirl(working, result, kSwirlRates[static_cast<std::size_t>(thumbnail - 4)]);
    FromPicture24(result, picture);
    return;
  }
  if (thumbnail == 7)
    Mosaic(working, Round(picture.Width() / 100.0));
  else
    Zigzag(working, kZigzagAmount);
  FromPicture24(working, picture);
}

}  // namespace lumetta
