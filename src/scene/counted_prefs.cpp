#include "scene/counted_prefs.h"

#include "core/enums.h"
#include "platform/system/log.h"

bool is_count_key(std::string_view key) {
    return enum_parse<blockr>(key).has_value() || enum_parse<headr>(key).has_value();
}

int CountedPrefs::get_int(std::string_view key, int fallback) const {
    int value = store_.get_int(key, fallback);
    if (value >= 0 || !is_count_key(key)) return value;
    if (said_.find(key) == said_.end()) {
        said_.emplace(key);
        qs::log_warning("store: the saved count of " + std::string(key) + " is " + std::to_string(value) +
                        ", below 0; it reads as 0");
    }
    return 0;
}
