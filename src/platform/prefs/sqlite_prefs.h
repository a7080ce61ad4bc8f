// The store in an SQLite file: one table of key and value, WAL journal with synchronous NORMAL, so
// each write is its own committed transaction and a killed process loses none of them. Reads come
// from a cache loaded at open; the cache is the truth. A write never waits: while another program
// holds the file it is kept in memory and tried again at the next write and each frame
// (`keep_up`), and what gets through writes each changed key merged with what the file holds by
// then (store_merge.h), so the other program's units and ours are both kept. How an open can end:
// - writable: every write is kept;
// - read-only (the file or its folder may not be written): read (through its journal, on a private
//   copy), played, nothing written;
// - in use (another program holds the file past the wait): nothing read, nothing written;
// - unusable (a folder, a FIFO, a device, a place that cannot be reached, a store that cannot be
//   made): played from the start, nothing kept;
// - damaged (not a database, or one whose table cannot hold the game's values): moved aside with
//   its companion files, never overwritten, and a fresh store started. A journal beside the file
//   that is not its own (store_journal.h) goes aside alone and the store is kept.
// A saved value of a kind the game never writes is left in the file and reads as the default; a
// count saved as text digits reads as its number.
#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/prefs/memory_prefs.h"
#include "platform/prefs/store_journal.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qs {

class SqlitePrefs : public Prefs {
public:
    enum class Access { Writable, ReadOnly, InUse, Unusable };
    enum class SetAside { Nothing, Store, Journal };  // what this open found damaged and moved aside
    static constexpr std::chrono::milliseconds default_wait{5000};
    static constexpr std::chrono::milliseconds closing_wait{1000};

    // Waits up to `wait` at open for another program holding the file; never afterwards. Throws
    // nothing: a store that cannot be used is played without keeping, and the log says why.
    explicit SqlitePrefs(std::string path, std::chrono::milliseconds wait = default_wait);
    // Stores what is still unsaved, waiting at most `closing_wait` for another program, and leaves
    // no journal behind.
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

    // Tries the unsaved changes again, without waiting; once a frame.
    void keep_up();

    const std::string& path() const { return path_; }
    const MemoryPrefs& cache() const { return cache_; }
    Access access() const { return access_; }
    SetAside set_aside() const { return set_aside_; }
    bool all_saved() const { return unsaved_.empty() && !unsaved_clear_; }

private:
    struct OpenFailure;
    OpenFailure try_open();  // opens, prepares and loads, waiting while busy; on failure closes everything
    OpenFailure open_and_check(std::chrono::milliseconds wait);
    void open_read_only();
    void unusable(const std::string& why);
    bool set_journal_aside_if_foreign();  // false when the store cannot be used
    void close();
    void load_rows(sqlite3* db);
    void save(std::string_view key);
    template <class Keys> int write(const Keys& keys);  // one transaction of the changed keys, merged; SQLite's result
    int write_unsaved();
    int read_row(std::string_view key, std::optional<MemoryPrefs::Value>& value);
    int put(std::string_view key, const MemoryPrefs::Value& value);
    void keep_journal_marked();
    void leave_no_journal();
    void fall_behind(std::string_view what, int code);

    std::string path_;
    std::string journal_path_;
    std::chrono::milliseconds wait_;
    Access access_ = Access::Writable;
    SetAside set_aside_ = SetAside::Nothing;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    MemoryPrefs cache_;
    MemoryPrefs file_;                            // what the file held when this copy last read or wrote each key
    std::set<std::string, std::less<>> unsaved_;  // keys whose cached value the file does not hold yet
    bool unsaved_clear_ = false;                  // a delete all the file has not had yet
    bool behind_ = false;                         // said once, until the file takes the changes
    std::vector<std::pair<std::string_view, MemoryPrefs::Value>> merged_;  // of the write going on
    bool identity_ready_ = false;
    std::optional<JournalMark> marked_;  // the journal the identity names
};

}  // namespace qs
