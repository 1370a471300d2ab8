#pragma once

#include <string>

namespace lumetta {

// The product's addresses, given when the program is built (the CMake cache
// variables LUMETTA_WEB_PAGE, LUMETTA_SAMPLES_PAGE, LUMETTA_TUTORIAL_PAGE and
// LUMETTA_SUPPORT_MAIL). An address left empty hides what would open it:
// a menu entry that leads nowhere is worse than none.
struct WebAddresses {
  std::string web_page;
  std::string samples_page;
  std::string tutorial_page;
  std::string support_mail;
};

const WebAddresses& BuiltWebAddresses();

}  // namespace lumetta
