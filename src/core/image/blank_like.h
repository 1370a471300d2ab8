#pragma once

#include "core/image/bitmap32.h"

namespace lumetta {

// A transparent width x height bitmap with `source`'s draw mode, master
// alpha, filter and outer color: what a routine that reshapes a picture
// fills, so the result is shown as the source was.
inline Bitmap32 BlankLike(const Bitmap32& source, int width, int height) {
  Bitmap32 result(width, height);
  result.draw_mode = source.draw_mode;
  result.master_alpha = source.master_alpha;
  result.stretch_filter = source.stretch_filter;
  result.outer_color = source.outer_color;
  return result;
}

}  // namespace lumetta
