/*
 * Builds the composition's gradient backgrounds. Each of the 24 styles is a small pattern picture
 * whose pixels index a 256-entry color ramp between two colors. Bilinear stretching turns that
 * pattern into a smooth gradient over a picture of any size. GradientTypeNames and kPatterns
 * correspond by index, so one drop-down index picks both a name and a formula.
 */
#include "core/composition/gradient_patterns.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "core/error.h"

namespace lumetta {
namespace {

using Ramp = std::array<Color32, 256>;

// Entry 0 is exactly `first` and entry 255 exactly `second`. For example, with a channel going
// from 128 to 0, entry 128 is 128 + (128 x -128) / 255 = 128 - 64 = 64.
Ramp MakeRamp(WinColor first, WinColor second) {
  const Color32 f = FromWinColor(first), s = FromWinColor(second);
  const auto channel = [](int cf, int cs, int i) {
    // Integer division truncates towards zero on falling channels too. For example, 255 to 0 gives
    // entry 1 as 255 + (-255 / 255) = 254.
    return static_cast<std::uint32_t>(cf + (i * (cs - cf)) / 255);
  };
  Ramp ramp;
  for (int i = 0; i < 256; ++i)
    ramp[static_cast<std::size_t>(i)] =
        MakeColor32(channel(static_cast<int>(RedOf(f)), static_cast<int>(RedOf(s)), i),
                    channel(static_cast<int>(GreenOf(f)), static_cast<int>(GreenOf(s)), i),
                    channel(static_cast<int>(BlueOf(f)), static_cast<int>(BlueOf(s)), i));
  return ramp;
}

// Distance from the pattern's point of origin, 0 .. 255.
int Radius(int u, int t) { return static_cast<int>(std::lround(std::sqrt(double(u * u + t * t)))); }

// 180 - i on the first half of 362, i - 181 on the second: both halves
// count outwards from the middle.
int FromMiddle(int i) { return i <= 180 ? 180 - i : i - 181; }

// w x h is the pattern's size in pixels; entry maps a pixel to a ramp index. The lambdas capture
// nothing, so they convert to plain function pointers and the table can stay constexpr.
struct Pattern {
  int w, h;
  int (*entry)(int x, int y);
};

// The pattern of each style: its size and the ramp entry of pixel (x, y).
// Every formula stays within 0 .. 255 over its size.
constexpr Pattern kPatterns[] = {
    {2, 2, [](int x, int y) { return x == y ? 0 : 255; }},
    {362, 362, [](int x, int y) { return Radius(FromMiddle(x), FromMiddle(y)); }},
    {362, 181, [](int x, int y) { return Radius(FromMiddle(x), y); }},
    {362, 181, [](int x, int y) { return Radius(FromMiddle(x), 180 - y); }},
    {181, 362, [](int x, int y) { return Radius(x, FromMiddle(y)); }},
    {181, 362, [](int x, int y) { return Radius(180 - x, FromMiddle(y)); }},
    {181, 181, [](int x, int y) { return Radius(x, y); }},
    {181, 181, [](int x, int y) { return Radius(180 - x, y); }},
    {181, 181, [](int x, int y) { return Radius(x, 180 - y); }},
    {181, 181, [](int x, int y) { return Radius(180 - x, 180 - y); }},
    {256, 1, [](int x, int) { return x; }},
    {1, 256, [](int, int y) { return y; }},
    {1, 512, [](int, int y) { return y <= 255 ? 255 - y : y - 256; }},
    {512, 1, [](int x, int) { return x <= 255 ? 255 - x : x - 256; }},
    {128, 129, [](int x, int y) { return x + y; }},
    {128, 129, [](int x, int y) { return 127 - x + y; }},
    {256, 256, [](int x, int y) { return std::abs(x + y - 255); }},
    {256, 256, [](int x, int y) { return std::abs(x - y); }},
    {129, 256, [](int x, int y) { return y <= 127 ? 255 - x - y : y - x; }},
    {129, 256, [](int x, int y) { return y <= 127 ? 127 + x - y : x + y - 128; }},
    {256, 129, [](int x, int y) { return x <= 127 ? 255 - x - y : x - y; }},
    {256, 129, [](int x, int y) { return x <= 127 ? 127 - x + y : x + y - 128; }},
    {256, 256,
     [](int x, int y) {
       // Diamond: the four corners of the 256 x 256 square give 255, and the middle falls to 1 at
       // both (127, 127) and (128, 128). The top-left quadrant, for example, goes from 255 - 0 - 0
       // = 255 down to 255 - 127 - 127 = 1.
       if (y <= 127) return x <= 127 ? 255 - x - y : x - y;
       return x <= 127 ? y - x : x + y - 255;
     }},
    {256, 256,
     [](int x, int y) {
       // Butterfly: the corners and the centre give 128, the middles of the top and bottom edges
       // rise to about 255, for example (128, 0) gives 383 - 128 = 255, and the middles of the
       // left and right edges fall to about 0, for example (0, 128) gives 0.
       if (y <= 127) return x <= 127 ? 128 + x - y : 383 - x - y;
       return x <= 127 ? x + y - 128 : 128 + y - x;
     }},
};

}  // namespace

const std::vector<std::string>& GradientTypeNames() {
  // Built once on first use. The returned reference stays valid for the rest of the run, so a
  // drop-down may keep it.
  static const std::vector<std::string> names = {"Diagonal - Reflected",
                                                 "Radial - Central",
                                                 "Radial - Top",
                                                 "Radial - Bottom",
                                                 "Radial - Left",
                                                 "Radial - Right",
                                                 "Radial - Top Left",
                                                 "Radial - Top Right",
                                                 "Radial - Bottom Left",
                                                 "Radial - Bottom Right",
                                                 "Linear - Horizontal",
                                                 "Linear - Vertical",
                                                 "Reflected - Horizontal",
                                                 "Reflected - Vertical",
                                                 "Diagonal - Linear Forward",
                                                 "Diagonal - Linear Backward",
                                                 "Diagonal - Reflected Forward",
                                                 "Diagonal - Reflected Backward",
                                                 "Arrow - Left",
                                                 "Arrow - Right",
                                                 "Arrow - Up",
                                                 "Arrow - Down",
                                                 "Diamond",
                                                 "Butterfy"};
  return names;
}

Bitmap32 GradientPattern(int style, WinColor first, WinColor second) {
  // Any index outside 0 .. 23, such as -1, throws before a ramp or pattern is built.
  if (style < 0 || style >= static_cast<int>(std::size(kPatterns)))
    throw Error("Choose a gradient type first.");
  const Pattern& p = kPatterns[style];
  const Ramp ramp = MakeRamp(first, second);
  // Pattern sizes range from 1 x 256 up to 362 x 362, independent of the target picture's size.
  Bitmap32 pattern(p.w, p.h);
  for (int y = 0; y < p.h; ++y) {
    Color32* row = pattern.Row(y);
    for (int x = 0; x < p.w; ++x) row[x] = ramp[static_cast<std::size_t>(p.entry(x, y))];
  }
  return pattern;
}

void PaintGradient(Bitmap32& picture, int style, WinColor first, WinColor second) {
  // A bad style throws here, before `picture` is touched.
  Bitmap32 pattern = GradientPattern(style, first, second);
  // With the linear filter, the 2 x 2 pattern of style 0 blends into a diagonal gradient instead
  // of growing into four solid blocks.
  pattern.stretch_filter = StretchFilter::sfLinear;
  pattern.StretchOnto(picture, picture.BoundsRect());
}

}  // namespace lumetta
