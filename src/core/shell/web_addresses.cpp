/*
 * Puts the four build-time addresses into one function-local static that is built on the first
 * call and shared by every later caller; any macro the build leaves undefined becomes an empty
 * string.
 */
#include "core/shell/web_addresses.h"

#ifndef LUMETTA_WEB_PAGE
#define LUMETTA_WEB_PAGE ""
#endif
#ifndef LUMETTA_SAMPLES_PAGE
#define LUMETTA_SAMPLES_PAGE ""
#endif
#ifndef LUMETTA_TUTORIAL_PAGE
#define LUMETTA_TUTORIAL_PAGE ""
#endif
#ifndef LUMETTA_SUPPORT_MAIL
#define LUMETTA_SUPPORT_MAIL ""
#endif

namespace lumetta {

const WebAddresses& BuiltWebAddresses() {
  static const WebAddresses addresses{LUMETTA_WEB_PAGE, LUMETTA_SAMPLES_PAGE, LUMETTA_TUTORIAL_PAGE,
                                      LUMETTA_SUPPORT_MAIL};
  return addresses;
}

}  // namespace lumetta
