// The store in memory only: the tests' backend, and the read cache of the SQLite one.
// Lookups by string_view allocate nothing.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/prefs/prefs.h"

namespace qs {

class MemoryPrefs : public Prefs {
public:
    using Value = std::variant<int, std::string>;

    int get_int(std::string_view key, int fallback = 0) const override;
    void set_int(std::string_view key, int value) override;
    std::string get_string(std::string_view key, std::string_view fallback = {}) const override;
    void set_string(std::string_view key, std::string_view value) override;
    void read_string(std::string_view key, std::string_view fallback, std::string& into) const override;
    bool has_key(std::string_view key) const override;
    void delete_all() override { values_.clear(); }
    void set_value(std::string_view key, const Value& value);  // either kind
    const Value* find(std::string_view key) const;

    const std::map<std::string, Value, std::less<>>& values() const { return values_; }

private:
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace qs
