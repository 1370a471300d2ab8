#pragma once

#include <string>

namespace mkdata {

// Writes the desktop entry `output` from `input`, its text with
// "@MIME_TYPES@" where the MimeType line lists the types of the formats the
// editor opens, as the format table gives them.
void WriteDesktopEntry(const std::string& input, const std::string& output);

}  // namespace mkdata
