// How a store value is written as text where the medium keeps text only (the browser's
// localStorage): its kind first, "i:" for an integer and "s:" for a string, then the value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/memory_prefs.h"

namespace qs {

std::string encode_stored_value(const MemoryPrefs::Value& value);
// A saved text as the store reads it: whole decimal digits (a count some other program saved as
// text) are that number, anything else the text.
MemoryPrefs::Value value_of_text(std::string_view text);
// None when the text is not one `encode_stored_value` writes (no kind, an unknown kind, an integer
// that is not a whole number in int's range).
std::optional<MemoryPrefs::Value> decode_stored_value(std::string_view text);

}  // namespace qs
