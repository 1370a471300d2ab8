#pragma once

#include <optional>

#include "core/document/before_view.h"
#include "core/history/history.h"

namespace lumetta {

// The pictures as they were before the preview the undo slot holds, for the
// view to show while the user compares; nothing when no preview is shown.
std::optional<BeforeView> BeforePreview(const History& history);

}  // namespace lumetta
