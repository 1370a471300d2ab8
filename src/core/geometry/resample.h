#pragma once

#include "core/image/bitmap32.h"

namespace lumetta {

// How a picture is resampled to a new size.
enum class ResampleFilter {
  kNearest,   // the source pixel under each new pixel's centre
  kBilinear,  // a tent, widened by the scale factor when shrinking
  kSpline,    // Catmull-Rom cubic, widened the same way
};

// `source` resampled to width x height, the four channels alike; the result
// keeps the source's draw mode, master alpha, filter and outer color. Edges
// repeat the outermost pixels. Filtering runs in 14-bit fixed point in two
// passes with 8-bit channels between them (down first when the height
// shrinks, across first otherwise), so the result is the same for any thread
// count. Throws lumetta::Error for an empty source or a
// size outside 1..kMaxPictureSide, before allocating anything.
Bitmap32 Resample(const Bitmap32& source, int width, int height, ResampleFilter filter);

}  // namespace lumetta
