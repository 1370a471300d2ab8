#pragma once

#include <cstdint>
#include <vector>

#include "core/image/bitmap32.h"

namespace lumetta {

// Column tables and lines kept between draws, so that drawing allocates
// nothing once they have grown to the widest clip.
struct ScalerScratch {
  std::vector<int> col0;
  std::vector<int> col1;
  std::vector<std::uint32_t> frac;
  std::vector<Color32> line;
  std::vector<Color32> upper;
  std::vector<Color32> lower;
};

// Draws `src` stretched onto `dst_rect` of `dst` (which may reach far beyond
// `dst`), only inside `clip`, with the source's stretch filter, draw mode and
// master alpha. The pixels are exactly those Bitmap32::StretchOnto gives, but
// only the clipped part is computed and every source row is filtered once
// however many destination rows it feeds, which is what lets the view paint a
// huge picture at any zoom in a few milliseconds.
void ScaledDraw(const Bitmap32& src, Bitmap32& dst, const Rect& dst_rect, const Rect& clip,
                ScalerScratch& scratch);

}  // namespace lumetta
