#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/effects/filters/column_shift.h"
#include "core/effects/filters/filters.h"
#include "core/error.h"

namespace lumetta {

void Zigzag(Picture24& picture, int amount) {
  if (picture.Empty()) return;
  const int b = std::min(picture.Height() / 2, amount);
  if (b < 1)
    throw Error("The zigzag needs a picture at least two pixels high and an amount of at least 1.");
  // The shift runs up from 0 to b and back down in an 8-bit counter, so a
  // height over 255 climbs to 255, wraps to 0 and climbs again.
  std::vector<int> shift(picture.Width());
  std::uint8_t c = 0;
  bool up = true;
  for (int x = 0; x < picture.Width(); ++x) {
    shift[x] = c;
    if (up) {
      ++c;
      if (c > b) c = static_cast<std::uint8_t>(b - 1), up = false;
    } else if (c == 0) {
      c = 1, up = true;
    } else {
      --c;
    }
  }
  ShiftColumnsDown(picture, shift, 0, picture.Height() - 1 - b);
}

}  // namespace lumetta
