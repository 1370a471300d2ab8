/*
 * Tints the effect target: AllColor takes `color`, the "mod" tone runs, then the target is
 * brightened by `amount`.
 */
#include "core/effects/brightness_contrast.h"
#include "core/effects/effect_families.h"
#include "core/effects/keyed_effects.h"

namespace lumetta {

void ColorEffect(EffectHost& host, WinColor color, int amount) {
  host.SetAllColor(color);
  ToneEffect(host, "mod");
  AdjustBrightness(EffectTarget(host), amount);
}

}  // namespace lumetta
