// The player's own copy of their progress, as the text of a file they can keep and bring back: every
// value of the store in a JSON object, with a check over them, so a file that was cut, edited by
// hand or is not one at all is refused whole before anything is written.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/prefs/prefs.h"

namespace qs {

std::string progress_text(const StoredValues& values);

// The values of a progress text, or why it is refused (in words a player can read).
std::variant<StoredValues, std::string> read_progress_text(std::string_view text);

}  // namespace qs
