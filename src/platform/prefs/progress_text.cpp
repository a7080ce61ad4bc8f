/*
 * Turns a store's values into JSON text and back. Writing dumps the values on their own, hashes
 * that dump, and wraps values and hash with a format name and version. Reading checks size,
 * format, version and hash in that order before it looks at a single value, and gives either the
 * whole set or one message saying why not.
 */
#include "platform/prefs/progress_text.h"

#include <cstdint>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

namespace qs {

namespace {
constexpr const char* format_name = "quakestone progress";
constexpr int format_version = 1;
// Far above what the game keeps (a few dozen short keys), far below what could hurt to read.
constexpr std::size_t most_text = 1 << 20, most_values = 4096, longest_key = 256, longest_string = 4096;

// FNV-1a over the values as written: a check against damage, not a seal against a player.
std::string check_of(const std::string& values) {
    std::uint64_t hash = 14695981039346656037ull;
    // The unsigned char keeps bytes above 127 from sign-extending into the high bits; the product
    // wraps modulo 2^64.
    for (unsigned char c : values) hash = (hash ^ c) * 1099511628211ull;
    // Sixteen hex digits and the terminating zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}
}  // namespace

std::string progress_text(const StoredValues& values) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values)
        std::visit([&, &key = key](const auto& v) { object[key] = v; }, value);
    // The check covers this compact dump, not the indented text returned below.
    std::string dumped = object.dump();
    nlohmann::ordered_json file = {{"format", format_name}, {"version", format_version}, {"values", object},
                                   {"check", check_of(dumped)}};
    return file.dump(1) + "\n";
}

std::variant<StoredValues, std::string> read_progress_text(std::string_view text) {
    if (text.size() > most_text) return std::string("the file is far too long to be progress");
    // With exceptions off, bad JSON comes back as a discarded value.
    nlohmann::ordered_json file = nlohmann::ordered_json::parse(text, nullptr, false);
    // is_object must come before the lookup, which throws on an array or a number; a missing name
    // reads as null and is refused.
    if (file.is_discarded() || !file.is_object() || file["format"] != format_name)
        return std::string("the file is not progress from this game");
    if (!file["version"].is_number_integer() || file["version"].get<int>() != format_version)
        return std::string("the file is progress of another version of the game");
    const nlohmann::ordered_json& object = file["values"];
    // Dumping again drops the file's indentation, and ordered_json keeps the key order, so an
    // untouched file gives the bytes that were hashed.
    if (!object.is_object() || !file["check"].is_string() || file["check"].get<std::string>() != check_of(object.dump()))
        return std::string("the file is damaged: its values do not match its check");
    if (object.size() > most_values) return std::string("the file holds too many values");
    StoredValues values;
    for (const auto& [key, value] : object.items()) {
        if (key.empty() || key.size() > longest_key) return std::string("the file holds a key the game never writes");
        if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
            value.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
            values.emplace(key, int(value.get<std::int64_t>()));
        } else if (value.is_string() && value.get_ref<const std::string&>().size() <= longest_string) {
            values.emplace(key, value.get<std::string>());
        } else {
            // One fraction, boolean, null, nested value or overlong string refuses the whole file.
            return "the file holds a value the game never writes (" + key + ")";
        }
    }
    return values;
}

}  // namespace qs
