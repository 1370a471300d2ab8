#pragma once

#include <string>

#include "core/shell/application.h"

namespace lumetta::cli {

// The editor's state as one line of JSON, for `state`.
std::string StateJson(Application& app);

}  // namespace lumetta::cli
