#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/image/color32.h"

namespace lumetta {

// Colors as the settings files write them: a name of the standard color
// table ("clYellow"), or "$" and eight upper-case hexadecimal digits of the
// value 0x00BBGGRR for a color without a name.
//
// Reading also takes the names of the window system's colors ("clBtnFace",
// "clWindow"), which have no fixed value of their own; they read as the
// colors of a light desktop theme (see color_names.cpp). Names are compared
// without regard to case, as the table always was.

// The color `text` names, or nullopt when it names none.
std::optional<WinColor> ColorFromString(std::string_view text);

// The name of `color` in the standard table, else its "$00BBGGRR" form.
std::string ColorToString(WinColor color);

}  // namespace lumetta
