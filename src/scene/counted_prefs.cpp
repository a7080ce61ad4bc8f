#include "scene/counted_prefs.h"

#include "core/enums.h"
#include "platform/system/log.h"

bool is_count_key(std::string_view key) {
    return enum_parse<blockr>(key).has_value() || enum_parse<headr>(key).has_value();
}

void CountedPrefs::say_once(std::string_view key, const std::string& text) const {
    if (said_.find(key) != said_.end()) return;
    said_.emplace(key);
    qs::log_warning(text);
}

int CountedPrefs::get_int(std::string_view key, int fallback) const {
    int value = store_.get_int(key, fallback);
    if (value < 0 && is_count_key(key)) {
        say_once(key, "store: the saved count of " + std::string(key) + " is " + std::to_string(value) +
                          ", below 0; it reads as 0");
        return 0;
    }
    // A key that reads as whatever default is asked for holds no integer; asked twice, not as text,
    // so a count read every frame allocates nothing.
    if (value == fallback && store_.get_int(key, ~fallback) == ~fallback && store_.has_key(key) && is_count_key(key))
        say_once(key, "store: the saved value of " + std::string(key) +
                          " is not a count; it reads as the default and stays saved until a count replaces it");
    return value;
}
