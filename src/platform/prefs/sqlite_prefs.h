// The store in an SQLite file: one table of key and value, WAL journal with synchronous NORMAL, so
// each write is its own committed transaction and a killed process loses none of them. Reads come
// from a cache loaded at open. A file that is not a readable database is moved aside, never
// overwritten, and a fresh store is started; a saved value of a kind the game never writes is left
// in the file and reads as the default.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/prefs/memory_prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qs {

class SqlitePrefs : public Prefs {
public:
    // Throws std::runtime_error when not even a fresh store can be made at `path`.
    explicit SqlitePrefs(std::string path);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    int get_int(std::string_view key, int fallback = 0) const override { return cache_.get_int(key, fallback); }
    void set_int(std::string_view key, int value) override;
    std::string get_string(std::string_view key, std::string_view fallback = {}) const override {
        return cache_.get_string(key, fallback);
    }
    void set_string(std::string_view key, std::string_view value) override;
    void read_string(std::string_view key, std::string_view fallback, std::string& into) const override {
        cache_.read_string(key, fallback, into);
    }
    bool has_key(std::string_view key) const override { return cache_.has_key(key); }
    void delete_all() override;

    const std::string& path() const { return path_; }
    const MemoryPrefs& cache() const { return cache_; }

private:
    // Opens, prepares and loads; on failure closes everything and returns the reason.
    std::string try_open();
    void close();
    void load_rows();
    void check_step(int result, std::string_view what, std::string_view key);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    MemoryPrefs cache_;
};

// Moves `path` and its journal files aside to `path.damaged-N` (the first N not taken) and returns
// the new name of the database file.
std::string move_aside(const std::string& path);

}  // namespace qs
