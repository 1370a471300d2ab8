#pragma once

#include <array>

#include "core/image/bitmap32.h"
#include "core/image/transform.h"

namespace lumetta {

// The composition's eight perspective templates: where each puts the
// corners of a picture, and the picture drawn in that perspective.
constexpr int kTemplateCount = 8;

// Top left, top right, bottom right, bottom left of template `index` for a
// `width` x `height` picture. Throws lumetta::Error for an index that names
// no template.
std::array<Point2, 4> TemplateCorners(int index, int width, int height);

// `picture` drawn through template `index` onto a transparent white bitmap
// of its own size, sampled bilinearly; its outermost ring of pixels is made
// transparent first, so that the slanted edges come out smooth.
Bitmap32 PerspectiveComposed(const Bitmap32& picture, int index);

}  // namespace lumetta
