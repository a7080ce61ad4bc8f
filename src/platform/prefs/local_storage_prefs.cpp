// Implements: the prefs kind on the browser's localStorage, through a few lines of page script.
// Does not: share the store between tabs while both run (the last write of a key wins), or keep
// anything when the page may not store.
#include "platform/prefs/local_storage_prefs.h"

#include <cstdlib>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include "platform/prefs/stored_value.h"
#include "platform/system/log.h"

namespace {

// Every stored entry of the game as a JSON object of key to stored text, in memory the caller frees;
// "{}" when the page may not read localStorage.
EM_JS(char*, read_stored_entries, (), {
    var entries = {};
    try {
        for (var i = 0; i < localStorage.length; ++i) {
            var key = localStorage.key(i);
            if (key.startsWith("quakestone.")) entries[key.substring(11)] = localStorage.getItem(key);
        }
    } catch (e) {
        console.warn("store: localStorage cannot be read (" + e + "); progress is kept until the page closes");
    }
    var text = JSON.stringify(entries);
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

// False when the page may not store (a private mode, a full quota).
EM_JS(bool, write_stored_entry, (const char* key, int key_size, const char* text, int text_size), {
    try {
        localStorage.setItem("quakestone." + UTF8ToString(key, key_size), UTF8ToString(text, text_size));
        return true;
    } catch (e) {
        return false;
    }
});

EM_JS(void, remove_stored_entries, (), {
    try {
        var keys = [];
        for (var i = 0; i < localStorage.length; ++i)
            if (localStorage.key(i).startsWith("quakestone.")) keys.push(localStorage.key(i));
        keys.forEach(function(key) { localStorage.removeItem(key); });
    } catch (e) {
    }
});

}  // namespace

namespace qs {

LocalStoragePrefs::LocalStoragePrefs() {
    char* stored = read_stored_entries();
    nlohmann::ordered_json entries = nlohmann::ordered_json::parse(stored, nullptr, false);
    std::free(stored);
    for (const auto& [key, text] : entries.items()) {
        std::optional<MemoryPrefs::Value> value = text.is_string() ? decode_stored_value(text.get<std::string>()) : std::nullopt;
        if (!value) {
            log_error("store: the saved value of " + key + " is damaged (" + text.dump() + "); it reads as the default");
            continue;
        }
        if (const int* number = std::get_if<int>(&*value)) {
            cache_.set_int(key, *number);
        } else {
            cache_.set_string(key, std::get<std::string>(*value));
        }
    }
}

void LocalStoragePrefs::write(std::string_view key, const MemoryPrefs::Value& value) {
    std::string text = encode_stored_value(value);
    if (write_stored_entry(key.data(), int(key.size()), text.data(), int(text.size())) || write_failed_) return;
    write_failed_ = true;
    log_error("store: the page may not save to localStorage; progress is kept only until it closes");
}

void LocalStoragePrefs::set_int(std::string_view key, int value) {
    cache_.set_int(key, value);
    write(key, value);
}

void LocalStoragePrefs::set_string(std::string_view key, std::string_view value) {
    cache_.set_string(key, value);
    write(key, std::string(value));
}

void LocalStoragePrefs::delete_all() {
    cache_.delete_all();
    remove_stored_entries();
}

}  // namespace qs
