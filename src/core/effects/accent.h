#pragma once

#include "core/effects/effect_host.h"
#include "core/image/bitmap32.h"

namespace lumetta {

// The accent areas of the effects panel, in the order of its list.
enum class AccentArea {
  kAllImage,
  kOnlyEdges,
  kOnlyCenter,
  kOvalEdges,
  kOvalCenter,
  kTopPart,
  kBottomPart,
};

struct AccentSettings {
  AccentArea accent = AccentArea::kAllImage;
  int thickness = 7;   // rectangle margin, percent of the picture width
  bool border = true;  // white border lines at the rectangle
};

// The rectangle accents' margin Round(width * thickness / 100), the same on
// all four sides, and the number of extra border lines Round(width / 400).
int AccentMargin(int width, int thickness);
int AccentBorderLines(int width);

// Limits an effect to the accent area. `pre_effect` is the main picture as it
// was before the effect, of the main picture's size. The accent's mask M is
// white where the picture before the effect comes back and black where the
// effect stays; per channel main := pre_effect * a + main * (1 - a) with a
// the intensity of M / 255, by the dmBlend rule.
//   Only Edges, Only Center: the rectangle of the margin from every side is
//   black in a white mask, inverted for Only Edges; with `border` the lines
//   j = 0..AccentBorderLines of the rectangle grown by j are drawn in white
//   on the main picture first.
//   Oval Edges, Oval Center: "Svet/IrisRound.jpg", inverted for Oval Center.
//   Top Part, Bottom Part: "Svet/02.jpg", inverted for Top Part.
// The mask pictures are stretched over the picture with nearest sampling.
void BlendAccent(EffectHost& host, const Bitmap32& pre_effect, const AccentSettings& settings);

}  // namespace lumetta
