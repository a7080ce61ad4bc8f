/*
 * Turns a value into tagged text and back; the tag alone decides the kind, so the string "7" and
 * the integer 7 stay apart.
 */
#include "platform/prefs/stored_value.h"

#include <charconv>

namespace qs {

std::string encode_stored_value(const MemoryPrefs::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return "i:" + std::to_string(*number);
    return "s:" + std::get<std::string>(value);
}

std::optional<MemoryPrefs::Value> decode_stored_value(std::string_view text) {
    // Capped at the text's length, since substr throws on a start past the end.
    std::string_view body = text.substr(std::min<std::size_t>(2, text.size()));
    if (text.starts_with("s:")) return MemoryPrefs::Value(std::string(body));
    if (!text.starts_with("i:") || body.empty()) return std::nullopt;
    int number = 0;
    auto [end, failure] = std::from_chars(body.data(), body.data() + body.size(), number);
    // `i:12x` parses as 12 but stops early, so it is refused.
    if (failure != std::errc() || end != body.data() + body.size()) return std::nullopt;
    return MemoryPrefs::Value(number);
}

}  // namespace qs
