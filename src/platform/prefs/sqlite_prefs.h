// The store in an SQLite file: one table of key and value, WAL journal with synchronous NORMAL, so
// each write is its own committed transaction and a killed process loses none of them. Reads come
// from a cache loaded at open; the cache is the truth, and a write the file refuses (another program
// holds it past the wait) is tried again with the next one. How an open can end:
// - writable: every write is kept;
// - read-only (the file or its folder may not be written): read, played, nothing written;
// - in use (another program holds the file past the wait): nothing read, nothing written;
// - damaged (not a database, or one the store cannot use): moved aside with its companion files,
//   never overwritten, and a fresh store started.
// A saved value of a kind the game never writes is left in the file and reads as the default.
#pragma once

#include <chrono>
#include <set>
#include <string>

#include "platform/prefs/memory_prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qs {

class SqlitePrefs : public Prefs {
public:
    enum class Access { Writable, ReadOnly, InUse };
    static constexpr std::chrono::milliseconds default_wait{5000};

    // Waits up to `wait` for another program holding the file, at open and at each write. Throws
    // std::runtime_error, saying why, when the store can be neither opened nor made.
    explicit SqlitePrefs(std::string path, std::chrono::milliseconds wait = default_wait);
    ~SqlitePrefs() override;  // stores what is still unsaved, waiting as a write does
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
    Access access() const { return access_; }
    bool all_saved() const { return unsaved_.empty() && !unsaved_clear_; }

private:
    struct OpenFailure;
    OpenFailure try_open();  // opens, prepares and loads, waiting while busy; on failure closes everything
    OpenFailure open_and_check(std::chrono::milliseconds wait);
    void open_read_only();
    void close();
    void load_rows();
    void save(std::string_view key);
    int put(std::string_view key);  // writes the cache's value of `key`; SQLite's result
    int catch_up();                 // stores every unsaved value in one transaction; SQLite's result
    void fall_behind(std::string_view what, int code);

    std::string path_;
    std::chrono::milliseconds wait_;
    Access access_ = Access::Writable;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    MemoryPrefs cache_;
    std::set<std::string, std::less<>> unsaved_;  // keys whose cached value the file does not hold yet
    bool unsaved_clear_ = false;                  // a delete all the file has not had yet
};

}  // namespace qs
