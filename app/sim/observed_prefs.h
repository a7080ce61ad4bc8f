// A store that reports its integer writes, so the runner can tell collected units from the writes
// themselves; everything else passes straight to the store underneath.
#pragma once

#include <functional>

#include "platform/prefs/prefs.h"

// Holds the inner store by reference, so that store must outlive this one. A write made straight
// to the inner store is not reported.
class ObservedPrefs : public qs::Prefs {
public:
    using IntWritten = std::function<void(std::string_view key, int before, int after)>;

    ObservedPrefs(qs::Prefs& inner, IntWritten on_int_written) : inner_(inner), on_int_written_(std::move(on_int_written)) {}

    int get_int(std::string_view key, int fallback = 0) const override { return inner_.get_int(key, fallback); }
    void set_int(std::string_view key, int value) override {
        // Read before the write, which would replace it. A missing key counts as 0, so a first
        // write of 1 is reported as 0 to 1.
        int before = inner_.get_int(key, 0);
        inner_.set_int(key, value);
        // Called once the store has the value, and also when the value did not change: the
        // listener compares the two.
        on_int_written_(key, before, value);
    }
    std::string get_string(std::string_view key, std::string_view fallback = {}) const override {
        return inner_.get_string(key, fallback);
    }
    void set_string(std::string_view key, std::string_view value) override { inner_.set_string(key, value); }
    void read_string(std::string_view key, std::string_view fallback, std::string& into) const override {
        inner_.read_string(key, fallback, into);
    }
    bool has_key(std::string_view key) const override { return inner_.has_key(key); }
    void delete_all() override { inner_.delete_all(); }
    qs::StoredValues all() const override { return inner_.all(); }
    // Like delete_all, this can change integers without a report.
    void replace_all(const qs::StoredValues& values) override { inner_.replace_all(values); }

private:
    qs::Prefs& inner_;
    IntWritten on_int_written_;
};
