#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/image/bitmap32.h"

namespace lumetta {

// Data textures (light, plasma, masks) are stretched over the whole picture.
// Stretching them into a full-size bitmap would cost a picture's worth of
// fresh memory per effect, so these walk the stretched texture a piece at a
// time, pixel for pixel what Bitmap32::StretchOnto gives over the whole area.

// The intensities of `texture` stretched with nearest-neighbour sampling to
// width x height, of the texture itself or of its colors inverted, row by row.
class StretchedIntensity {
 public:
  StretchedIntensity(const Bitmap32& texture, int width, int height, bool inverted);

  // The width intensities of row y (0 <= y < height), valid until the next call.
  const std::uint8_t* Row(int y);

 private:
  std::vector<std::uint8_t> intensities_;  // of the texture, row by row
  int texture_width_ = 0;
  std::vector<std::uint32_t> runs_;  // picture columns reading each texture column
  std::vector<std::uint32_t> rows_;  // texture row of each picture row
  std::vector<std::uint8_t> row_;
  std::int64_t cached_row_ = -1;
};

// Calls visit(band, top, rows) for consecutive bands of `texture` stretched
// with linear filtering to width x height: band rows 0..rows-1 are picture
// rows top..top+rows-1.
void ForEachLinearBand(Bitmap32 texture, int width, int height,
                       const std::function<void(const Bitmap32& band, int top, int rows)>& visit);

}  // namespace lumetta
