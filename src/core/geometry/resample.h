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
// repeat the outermost pixels. Filtering runs horizontally into 8-bit
// channels, then vertically, in 14-bit fixed point, so the result is the
// same for any thread count. Throws lumetta::Error for an empty source or a
// size outside 1..kMaxPictureSide, before allocating anything.
Bitmap32 Resample(const Bitmap32& source, int width, int height, ResampleFilter filter);

}  // namespace lumetta
