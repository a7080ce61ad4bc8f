// Whether a tool may be used: the answer its last unlock check stored under "<tool>unlocked" (1
// unlocked, 0 locked). The pickaxe needs nothing and is always usable.
#pragma once

#include <string>

#include "core/enums.h"

namespace qs {
class Prefs;
}

// "<tool>unlocked", made once per tool so a check in the frame loop builds no string. Throws
// std::out_of_range for a value that names no tool.
const std::string& unlocked_key(toolr tool);

bool tool_usable(const qs::Prefs& prefs, toolr tool);
