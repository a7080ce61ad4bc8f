#include "platform/ads/local_storage_consent_keeper.h"

#include <cstdlib>

#include <emscripten/emscripten.h>

namespace {

// The stored text in memory the caller frees, or null when there is none or the page may not read.
EM_JS(char*, read_consent_entry, (const char* key), {
    var text = null;
    try {
        text = localStorage.getItem(UTF8ToString(key));
    } catch (e) {
    }
    if (text === null) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

// False when the page may not store (a private mode, a full quota).
EM_JS(bool, write_consent_entry, (const char* key, const char* text, int text_size), {
    try {
        localStorage.setItem(UTF8ToString(key), UTF8ToString(text, text_size));
        return true;
    } catch (e) {
        return false;
    }
});

}  // namespace

namespace qs {

std::optional<std::string> LocalStorageConsentKeeper::read() const {
    char* stored = read_consent_entry(key);
    if (!stored) return std::nullopt;
    std::string answer(stored);
    std::free(stored);
    return answer;
}

std::string LocalStorageConsentKeeper::write(const std::string& answer) {
    return write_consent_entry(key, answer.data(), int(answer.size())) ? std::string() : "the page may not store";
}

}  // namespace qs
