#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/effects/filters/filters.h"
#include "core/effects/filters/parallel_rows.h"

namespace lumetta {

void Mosaic(Picture24& picture, int block) {
  if (block <= 1 || picture.Empty()) return;
  const int w = picture.Width(), h = picture.Height();
  const std::int64_t bands = (std::int64_t{h} + block - 1) / block;
  // The first row of each band of blocks is filled from its own first pixels;
  // the other rows of the band are copies of it.
  ParallelFor(
      Writes(picture), bands, picture.Stride() * block, [&](std::int64_t begin, std::int64_t end) {
        for (std::int64_t band = begin; band < end; ++band) {
          const int top = static_cast<int>(band * block);
          const int bottom = static_cast<int>(std::min<std::int64_t>(top + std::int64_t{block}, h));
          std::uint8_t* first = picture.Row(top);
          for (std::int64_t left = 0; left < w; left += block) {
            std::uint8_t* pixel = first + 3 * left;
            const std::uint8_t blue = pixel[0], green = pixel[1], red = pixel[2];
            for (std::int64_t x = std::min<std::int64_t>(block, w - left); x > 0; --x, pixel += 3)
              pixel[0] = blue, pixel[1] = green, pixel[2] = red;
          }
          for (int y = top + 1; y < bottom; ++y)
            std::memcpy(picture.Row(y), first, static_cast<std::size_t>(picture.Stride()));
        }
      });
}

}  // namespace lumetta
