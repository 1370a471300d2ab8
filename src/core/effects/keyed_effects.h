#pragma once

#include <string_view>

#include "core/effects/effect_host.h"

namespace lumetta {

// Round trips of the effect target chosen by a key, compared exactly. An
// unknown key raises an error before anything changes.

// "color": color noise 50; "mona": mono noise 60; "mod": a tint with the
// color of AllColor.
void ToneEffect(EffectHost& host, std::string_view key);

// "spray": spray with radius 15; "post": posterize with step 53; "wave": a
// plain sine wave of amplitude 10; "invert": the negative.
void NamedEffect(EffectHost& host, std::string_view key);

}  // namespace lumetta
