/*
 * Tags a value with its kind and reads it back; both tags share one number parser, so the string
 * "12" returns as an integer.
 */
#include "platform/prefs/stored_value.h"

#include <charconv>

namespace qs {

std::string encode_stored_value(const MemoryPrefs::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return "i:" + std::to_string(*number);
    return "s:" + std::get<std::string>(value);
}

MemoryPrefs::Value value_of_text(std::string_view text) {
    int number = 0;
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first non-digit, so the end must be reached too: "12a" stays text.
    if (!text.empty() && failure == std::errc() && end == text.data() + text.size()) return number;
    return std::string(text);
}

std::optional<MemoryPrefs::Value> decode_stored_value(std::string_view text) {
    // Capped at the length, since substr throws when the start lies past the end.
    std::string_view body = text.substr(std::min<std::size_t>(2, text.size()));
    if (text.starts_with("s:")) return value_of_text(body);
    if (!text.starts_with("i:")) return std::nullopt;
    MemoryPrefs::Value number = value_of_text(body);
    if (!std::holds_alternative<int>(number)) return std::nullopt;
    return number;
}

}  // namespace qs
