#pragma once

#include "core/effects/effect_host.h"

namespace lumetta {

// The effect backup of the workspace: a dialog that previews on the effect
// target keeps the target's pixels there from its activation until it is
// confirmed or cancelled. The dialogs that use it are modal, so the effect
// target at the restore is the one that was copied.

// The backup becomes a copy of the effect target, pixels and properties.
void BackUpEffectTarget(EffectHost& host);

// The effect target becomes a copy of the backup, which stays. An empty
// backup (none taken, or emptied since) leaves the target alone and returns
// false: putting it back would throw the picture away.
bool RestoreEffectTarget(EffectHost& host);

// Releases the backup's pixels.
void EmptyEffectBackup(EffectHost& host);

}  // namespace lumetta
