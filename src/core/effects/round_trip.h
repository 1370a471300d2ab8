#pragma once

#include <functional>

#include "core/effects/effect_host.h"
#include "core/image/picture24.h"

namespace lumetta {

// A pixel routine of a round trip. It works on the 24-bit picture in place,
// or leaves its result there (by moving a second picture into it).
using PictureRoutine = std::function<void(Picture24& picture)>;

// The 24-bit round trip of one picture: a Picture24 is made from it (alpha
// dropped), the routine runs, and the picture receives the result with every
// pixel opaque. With `keep_alpha` (a layer) the alpha goes out to the
// workspace's alpha backup first and comes back afterwards. A routine that
// throws leaves the picture as it was.
void RoundTrip24(EffectWorkspace& workspace, Bitmap32& picture, bool keep_alpha,
                 const PictureRoutine& routine);

// The round trip of the effect target: a selected layer keeps its alpha, the
// main picture comes back opaque.
void RoundTrip24(EffectHost& host, const PictureRoutine& routine);

}  // namespace lumetta
