#include "core/effects/effect_families.h"
#include "core/effects/filters/filters.h"
#include "core/image/rounding.h"

namespace lumetta {
namespace {

// The workspace picture serves as the working copy; the main picture
// receives a result only once the routine has returned, so a routine that
// stops with an error leaves it as it was.
template <typename Routine>
void InPlace(EffectHost& host, Routine routine) {
  Bitmap32& picture = host.MainPicture();
  Picture24& working = host.Workspace().picture;
  ToPicture24(picture, working);
  routine(working);
  FromPicture24(working, picture);
}

template <typename Routine>
void IntoSecondPicture(EffectHost& host, Routine routine) {
  Bitmap32& picture = host.MainPicture();
  Picture24& working = host.Workspace().picture;
  ToPicture24(picture, working);
  Picture24 result(picture.Width(), picture.Height());
  routine(working, result);
  FromPicture24(result, picture);
}

}  // namespace

void FishEyeEffect(EffectHost& host, double strength) {
  IntoSecondPicture(host, [strength](const Picture24& source, Picture24& result) {
    FishEye(source, result, strength);
  });
}

void SwirlEffect(EffectHost& host, int rate) {
  IntoSecondPicture(
      host, [rate](const Picture24& source, Picture24& result) { Swirl(source, result, rate); });
}

void MosaicEffect(EffectHost& host) {
  const int block = Round(host.MainPicture().Width() / 100.0);
  InPlace(host, [block](Picture24& p) { Mosaic(p, block); });
}

void ZigzagEffect(EffectHost& host, int amount) {
  InPlace(host, [amount](Picture24& p) { Zigzag(p, amount); });
}

}  // namespace lumetta
