#pragma once

#include "core/effects/brightness_contrast.h"

namespace lumetta {

// How a color-balance shift moves a channel value.
enum class BalanceMode {
  kSpeed,    // c + shift
  kQuality,  // c + (c * 2 * shift) div 255: dark values move less
};

// What a shift of -50..50 makes of each channel value, clamped to 0..255
// (div truncates towards zero).
ChannelTable BalanceTable(int shift, BalanceMode mode);

// Red, green and blue each moved by its own shift; alpha kept. All three 0
// changes nothing.
void AdjustColorBalance(Bitmap32& bitmap, int red, int green, int blue, BalanceMode mode);

}  // namespace lumetta
