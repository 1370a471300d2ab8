#pragma once

#include <string>

namespace mkdata {

// Writes the user guide "Help/index.html" into the data folder `folder`:
// the page that Help > Help (F1) opens in the desktop's browser.
void WriteHelpPage(const std::string& folder);

}  // namespace mkdata
