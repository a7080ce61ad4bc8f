// The store in the browser's localStorage, under keys prefixed with "quakestone.": each value is
// written through at once, its kind kept in the text (stored_value.h). Reads come from a cache
// loaded at start. A stored value that is not one the game writes is left in place, logged once,
// and reads as the default. Where the page may not use localStorage (private modes, full quota)
// the game goes on with the cache alone and says so once.
#pragma once

#include "platform/prefs/memory_prefs.h"

namespace qs {

class LocalStoragePrefs : public Prefs {
public:
    LocalStoragePrefs();

    int get_int(std::string_view key, int fallback = 0) const override { return cache_.get_int(key, fallback); }
    void set_int(std::string_view key, int value) override;
    std::string get_string(std::string_view key, std::string_view fallback = {}) const override {
        return cache_.get_string(key, fallback);
    }
    void set_string(std::string_view key, std::string_view value) override;
    bool has_key(std::string_view key) const override { return cache_.has_key(key); }
    void delete_all() override;
    StoredValues all() const override { return cache_.values(); }

    const MemoryPrefs& cache() const { return cache_; }

private:
    void write(std::string_view key, const MemoryPrefs::Value& value);

    MemoryPrefs cache_;
    bool write_failed_ = false;  // said once
};

}  // namespace qs
