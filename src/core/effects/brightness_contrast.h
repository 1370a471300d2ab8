#pragma once

#include <array>
#include <cstdint>

#include "core/image/bitmap32.h"

namespace lumetta {

// 0..255: below 0 gives 0, above 255 gives 255.
constexpr int ClampChannel(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// What a tone adjustment makes of each channel value 0..255.
using ChannelTable = std::array<std::uint8_t, 256>;

// c + (c * amount) div 255, clamped (div truncates towards zero).
ChannelTable BrightnessTable(int amount);
// d = (|127 - c| * amount) div 255; c + d above 127, c - d otherwise; clamped.
ChannelTable ContrastTable(int amount);

// Red, green and blue of `count` pixels through the table; alpha kept.
void ApplyChannelTable(const ChannelTable& table, Color32* pixels, std::int64_t count);
// The same with a table of each channel's own.
void ApplyChannelTables(const ChannelTable& red, const ChannelTable& green,
                        const ChannelTable& blue, Color32* pixels, std::int64_t count);

// Every pixel's red, green and blue scaled by 1 + amount / 255 (amount may be
// negative); alpha kept. Amount 0 changes nothing.
void AdjustBrightness(Bitmap32& bitmap, int amount);
// Every pixel's red, green and blue pushed away from 127 by amount / 255 of
// its distance (towards it, and past it, for a negative amount); alpha kept.
void AdjustContrast(Bitmap32& bitmap, int amount);

}  // namespace lumetta
