// The store as the game reads it: a block's or a mob's collected count below 0, which the game never
// writes (another program's doing), reads as 0, and one saved as text that is no number reads as the
// default; each is said once in the log. Everything else passes through unchanged.
#pragma once

#include <set>
#include <string>

#include "platform/prefs/prefs.h"

// Whether `key` is the collected count of a block or a mob: the enumerator name of one.
bool is_count_key(std::string_view key);

class CountedPrefs : public qs::Prefs {
public:
    explicit CountedPrefs(qs::Prefs& store) : store_(store) {}

    int get_int(std::string_view key, int fallback = 0) const override;
    void set_int(std::string_view key, int value) override { store_.set_int(key, value); }
    std::string get_string(std::string_view key, std::string_view fallback = {}) const override {
        return store_.get_string(key, fallback);
    }
    void set_string(std::string_view key, std::string_view value) override { store_.set_string(key, value); }
    void read_string(std::string_view key, std::string_view fallback, std::string& into) const override {
        store_.read_string(key, fallback, into);
    }
    bool has_key(std::string_view key) const override { return store_.has_key(key); }
    void delete_all() override { store_.delete_all(); }

private:
    void say_once(std::string_view key, const std::string& text) const;

    qs::Prefs& store_;
    mutable std::set<std::string, std::less<>> said_;
};
