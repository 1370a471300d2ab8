/*
 * Keeps a copy of the effect target in the workspace so a previewing dialog can put it back.
 */
#include "core/effects/effect_backup.h"

namespace lumetta {

void BackUpEffectTarget(EffectHost& host) { host.Workspace().effect_backup = EffectTarget(host); }

bool RestoreEffectTarget(EffectHost& host) {
  const Bitmap32& backup = host.Workspace().effect_backup;
  if (backup.Empty()) return false;
  // The backup is only read here, so a second restore gives the same pixels.
  EffectTarget(host) = backup;
  return true;
}

// After this, restores return false until the next backup.
void EmptyEffectBackup(EffectHost& host) { host.Workspace().effect_backup = Bitmap32(); }

}  // namespace lumetta
