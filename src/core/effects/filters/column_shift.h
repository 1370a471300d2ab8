#pragma once

#include <vector>

#include "core/image/picture24.h"

namespace lumetta {

// Moves rows `first`..`last` of every column x down by shift[x] rows, in
// place: the pixel at (x, y) goes to (x, y + shift[x]); rows no move reaches
// keep their content. Needs 0 <= shift[x] and last + shift[x] < height.
void ShiftColumnsDown(Picture24& picture, const std::vector<int>& shift, int first, int last);

}  // namespace lumetta
