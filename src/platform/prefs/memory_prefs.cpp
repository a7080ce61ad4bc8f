/*
 * Keeps every value in one ordered map whose entries hold either an int or a string, so each read
 * and write begins with a lookup there. A read of the wrong kind gives the fallback, as for a
 * missing key, while a write of the other kind replaces the entry, kind included. get_string
 * relies on read_string, and set_value on the two typed setters.
 */
#include "platform/prefs/memory_prefs.h"

namespace qs {

int MemoryPrefs::get_int(std::string_view key, int fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

void MemoryPrefs::set_int(std::string_view key, int value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), value);
    } else {
        found->second = value;
    }
}

std::string MemoryPrefs::get_string(std::string_view key, std::string_view fallback) const {
    std::string value;
    read_string(key, fallback, value);
    return value;
}

void MemoryPrefs::read_string(std::string_view key, std::string_view fallback, std::string& into) const {
    auto found = values_.find(key);
    const std::string* value = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    if (value) {
        into.assign(*value);
    } else {
        into.assign(fallback);
    }
}

void MemoryPrefs::set_string(std::string_view key, std::string_view value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::string(value));
    } else if (auto* text = std::get_if<std::string>(&found->second)) {
        text->assign(value);  // in place: no allocation while it fits
    } else {
        found->second = std::string(value);
    }
}

void MemoryPrefs::set_value(std::string_view key, const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return set_int(key, *number);
    // The variant has only two kinds, so what is not an int here is a string.
    set_string(key, std::get<std::string>(value));
}

// Null for a missing key. The pointer leads into the map: writes to other keys leave it valid,
// delete_all does not.
const MemoryPrefs::Value* MemoryPrefs::find(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

bool MemoryPrefs::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

}  // namespace qs
