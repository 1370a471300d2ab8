#pragma once

#include <cstdint>
#include <vector>

#include "core/image/bitmap32.h"

namespace lumetta {

// A picture as palette indexes, row by row, and the palette they index.
struct IndexedPicture {
  std::vector<Color32> palette;
  std::vector<std::uint8_t> indexes;
};

// Reduces a picture to at most `max_colors` (2 to 256) colors, ignoring alpha.
// A picture with no more colors than that keeps them all exactly, in the order
// they first appear. Otherwise Xiaolin Wu's quantizer (1991) cuts the color
// cube, counted in a 32 x 32 x 32 histogram, into the boxes of least variance;
// each box's mean becomes a palette color and each pixel takes the color of its
// box. No dithering: flat areas stay flat.
IndexedPicture QuantizeColors(const Bitmap32& picture, int max_colors);

}  // namespace lumetta
