#pragma once

#include <cstdint>
#include <vector>

#include "core/image/color32.h"

namespace lumetta {

// The fixed palettes GIF pictures are written with, and the mapping of a
// row of pixels to the index of the nearest palette color (smallest sum of
// squared red, green and blue differences; on a tie the lower index). Alpha is
// ignored: the writers drop it.

// 1 bit: black, white.
const std::vector<Color32>& BlackAndWhitePalette();

// 4 bits: the standard 16-color VGA palette in its usual order: black, maroon,
// green, olive, navy, purple, teal, silver, gray, red, lime, yellow, blue,
// fuchsia, aqua, white (the dark ones at 128, silver at 192).
const std::vector<Color32>& Vga16Palette();

// 8 bits: the standard halftone palette: first the 216 colors of the 6 x 6 x 6
// cube with levels 0, 51, 102, 153, 204, 255 (index 36 r + 6 g + b), then 40
// grays splitting each step of the cube's own gray diagonal into nine, so that
// gray pictures keep 46 evenly spaced levels: 51 i + (51 j + 4) / 9 for
// i = 0..4 and j = 1..8.
const std::vector<Color32>& Halftone256Palette();

void MapToBlackAndWhite(const Color32* pixels, std::uint8_t* indexes, int count);
void MapToVga16(const Color32* pixels, std::uint8_t* indexes, int count);
void MapToHalftone256(const Color32* pixels, std::uint8_t* indexes, int count);

// The nearest color of any palette by trying every entry.
int NearestColor(const std::vector<Color32>& palette, Color32 c);

}  // namespace lumetta
