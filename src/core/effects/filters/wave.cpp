#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "core/effects/filters/column_shift.h"
#include "core/effects/filters/filters.h"
#include "core/error.h"
#include "core/image/rounding.h"

namespace lumetta {

void Wave(Picture24& picture, int amplitude) {
  if (amplitude < 1) throw Error("The wave amplitude must be at least 1.");
  const std::int64_t a = amplitude;
  const std::int64_t last = picture.Height() - 1 - 2 * a;
  if (picture.Empty() || last < a) return;
  // Each column moves by a plus the displacement computed at the column
  // before it; the first column by a alone.
  const double f = (std::numbers::pi / 2) / amplitude;
  std::vector<int> shift(picture.Width());
  int displacement = 0;
  for (int x = 0; x < picture.Width(); ++x) {
    shift[x] = amplitude + displacement;
    displacement = Round(amplitude * std::sin(x * f));
  }
  ShiftColumnsDown(picture, shift, amplitude, static_cast<int>(last));
}

}  // namespace lumetta
