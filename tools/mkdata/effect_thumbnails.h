#pragma once

#include <string>

namespace mkdata {

// The catalog thumbnails under "Prev/Effects": each made by running its very
// effect on the sample photo and shrinking the result to 80 x 70, named
// "00.jpg", "01.jpg", ... in the order of the dispatch. Needs the light and
// plasma textures and the masks drawn first.
void WriteEffectThumbnails(const std::string& folder);

}  // namespace mkdata
