// The preference store: integers and strings by key. Writes are visible to the next read at once; a
// key never written reads as the default the caller gives. A key holds one kind: reading it as the
// other kind gives the default.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace qs {

// Every value of a store, by key.
using StoredValue = std::variant<int, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

class Prefs {
public:
    virtual ~Prefs() = default;
    virtual int get_int(std::string_view key, int fallback = 0) const = 0;
    virtual void set_int(std::string_view key, int value) = 0;
    virtual std::string get_string(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void set_string(std::string_view key, std::string_view value) = 0;
    // get_string into a string the caller keeps, so a store that can copy in place reads a long text
    // without allocating once `into` is large enough.
    virtual void read_string(std::string_view key, std::string_view fallback, std::string& into) const {
        into = get_string(key, fallback);
    }
    virtual bool has_key(std::string_view key) const = 0;
    virtual void delete_all() = 0;
    virtual StoredValues all() const = 0;
    // Every value replaced by `values` at once: a store on a file writes it as one transaction.
    virtual void replace_all(const StoredValues& values) {
        delete_all();
        for (const auto& [key, value] : values) {
            if (const int* number = std::get_if<int>(&value)) {
                set_int(key, *number);
            } else {
                set_string(key, std::get<std::string>(value));
            }
        }
    }
};

}  // namespace qs
