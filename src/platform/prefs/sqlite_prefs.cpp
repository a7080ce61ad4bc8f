#include "platform/prefs/sqlite_prefs.h"

#include <cctype>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <thread>

#include <sqlite3.h>

#include "platform/prefs/store_file.h"
#include "platform/system/log.h"

namespace qs {
namespace fs = std::filesystem;

namespace {
constexpr const char* schema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
constexpr const char* put_sql =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";

enum class Failure { None, InUse, Damaged, Other };

// Only a file SQLite finds corrupt or not a database is damaged; a busy or locked one is in use, and
// anything else (no space, no permission, an I/O error) is no verdict on the file.
Failure failure_of(int code) {
    switch (code & 0xff) {
    case SQLITE_OK: return Failure::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Failure::InUse;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return Failure::Damaged;
    default: return Failure::Other;
    }
}

// Compiles `sql` against the file as it is; compiling writes nothing.
int compile(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    sqlite3_finalize(statement);
    return result;
}

bool has_prefs_table(sqlite3* db) { return compile(db, "SELECT 1 FROM prefs") == SQLITE_OK; }

// A prefs table already in the file must take the store's reads and writes, or the file is not a
// store; checked before the schema is applied, so a file that is moved aside was never written to.
// Gives the code of the statement that does not fit, or SQLITE_OK.
int existing_table_fits(sqlite3* db) {
    if (!has_prefs_table(db)) return SQLITE_OK;  // no prefs table yet: a fresh store
    for (const char* sql : {"SELECT key, value FROM prefs", put_sql, "DELETE FROM prefs"})
        if (int result = compile(db, sql); result != SQLITE_OK) return result;
    return SQLITE_OK;
}

// The full check, not the quick one: a quick check passes a table whose rows are out of key order,
// where a write adds a second row for a key and the next start may read the old one. The store is a
// few dozen rows, so the full check costs next to nothing. Gives SQLite's code, and in `verdict`
// the check's answer ("ok" for a sound file) or the reason it gave none.
int integrity_check(sqlite3* db, std::string& verdict) {
    sqlite3_stmt* check = nullptr;
    int result = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &check, nullptr);
    if (result == SQLITE_OK) result = sqlite3_step(check);
    if (result == SQLITE_ROW) {
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        result = SQLITE_OK;
    } else {
        verdict = sqlite3_errmsg(db);
    }
    sqlite3_finalize(check);
    return result;
}

// A file name as an SQLite URI, every byte that could read as part of the URI's syntax escaped.
std::string file_uri(const std::string& path) {
    std::string uri = "file:";
    for (unsigned char c : fs::absolute(path).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += char(c);
        } else {
            constexpr const char* hex = "0123456789ABCDEF";
            uri += {'%', hex[c >> 4], hex[c & 15]};
        }
    }
    return uri;
}
}  // namespace

struct SqlitePrefs::OpenFailure {
    Failure kind = Failure::None;
    std::string reason;
};

SqlitePrefs::SqlitePrefs(std::string path, std::chrono::milliseconds wait) : path_(std::move(path)), wait_(wait) {
    std::error_code ignored;  // a folder that cannot be made shows as a store that cannot be
    if (fs::path parent = fs::path(path_).parent_path(); !parent.empty()) fs::create_directories(parent, ignored);
    if (!store_is_writable(path_)) {
        open_read_only();
        return;
    }

    std::string damage;
    if (auto why = not_a_database(path_)) {
        damage = *why;
    } else {
        OpenFailure failure = try_open();
        if (failure.kind == Failure::None) return;
        if (failure.kind == Failure::InUse) {
            access_ = Access::InUse;
            log_warning("store: " + path_ + " is in use by another program (" + failure.reason +
                        "); playing on, but progress is neither read nor kept this time");
            return;
        }
        if (failure.kind == Failure::Other)
            throw std::runtime_error(std::string(fs::exists(path_) ? "cannot open" : "cannot create") + " the store " +
                                     path_ + ": " + failure.reason);
        damage = failure.reason;
    }
    std::string moved = move_aside(path_);
    log_error("store: " + path_ + " is not a readable database (" + damage + "); moved it to " + moved +
              " and started a fresh store");
    if (OpenFailure fresh = try_open(); fresh.kind != Failure::None)
        throw std::runtime_error("cannot create the store " + path_ + ": " + fresh.reason);
}

SqlitePrefs::~SqlitePrefs() {
    if (db_ && !all_saved()) {
        sqlite3_busy_timeout(db_, int(wait_.count()));
        if (int result = catch_up(); result != SQLITE_OK)
            log_error("store: could not store the last changes before closing: " + std::string(sqlite3_errstr(result)));
    }
    close();
}

void SqlitePrefs::close() {
    sqlite3_finalize(put_);
    sqlite3_finalize(clear_);
    sqlite3_close(db_);
    put_ = clear_ = nullptr;
    db_ = nullptr;
}

// SQLite's busy wait does not cover every busy moment: switching a fresh file to the write-ahead log
// while another copy has it open answers busy at once. So a busy open is tried afresh, each try
// waiting for what is left of the wait, until the wait is over.
SqlitePrefs::OpenFailure SqlitePrefs::try_open() {
    using clock = std::chrono::steady_clock;
    const clock::time_point deadline = clock::now() + wait_;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now());
        OpenFailure failure = open_and_check(std::max(left, std::chrono::milliseconds(0)));
        if (failure.kind == Failure::None) {
            sqlite3_busy_timeout(db_, int(wait_.count()));
            load_rows();
            return failure;
        }
        close();
        if (failure.kind != Failure::InUse || clock::now() >= deadline) return failure;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

SqlitePrefs::OpenFailure SqlitePrefs::open_and_check(std::chrono::milliseconds wait) {
    // A step that found faults in a file that could be read is damage, whatever code it ended with.
    auto damaged = [](int code, std::string reason) {
        return OpenFailure{failure_of(code) == Failure::InUse ? Failure::InUse : Failure::Damaged, std::move(reason)};
    };
    auto failed = [](int code, std::string reason) { return OpenFailure{failure_of(code), std::move(reason)}; };
    if (int result = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        result != SQLITE_OK)
        return failed(result, db_ ? sqlite3_errmsg(db_) : "out of memory");
    sqlite3_busy_timeout(db_, int(wait.count()));
    std::string verdict;
    // The check itself always compiles, so a plain error in it comes from the file's own schema (a
    // format no SQLite writes, say): damage too.
    if (int result = integrity_check(db_, verdict); result != SQLITE_OK)
        return (result & 0xff) == SQLITE_ERROR ? damaged(SQLITE_CORRUPT, verdict) : failed(result, verdict);
    if (verdict != "ok") return damaged(SQLITE_CORRUPT, verdict);
    // The file may be written (that was checked before), yet SQLite opens it only for reading: a
    // newer write format in its header. Every write would be lost; it is no store for us.
    if (sqlite3_db_readonly(db_, "main") == 1) return damaged(SQLITE_CORRUPT, "it opens for reading only");
    if (int result = existing_table_fits(db_); result != SQLITE_OK) return damaged(result, sqlite3_errmsg(db_));
    char* error = nullptr;
    if (int result = sqlite3_exec(db_, schema, nullptr, nullptr, &error); result != SQLITE_OK) {
        OpenFailure failure = failed(result, error ? error : sqlite3_errstr(result));
        sqlite3_free(error);
        return failure;
    }
    for (auto [statement, sql] : {std::pair{&put_, put_sql}, std::pair{&clear_, "DELETE FROM prefs"}})
        if (int result = sqlite3_prepare_v2(db_, sql, -1, statement, nullptr); result != SQLITE_OK)
            return failed(result, sqlite3_errmsg(db_));
    return {};
}

// Reads what the file holds and never writes it: without a write-ahead log beside it the file is
// opened as unchanging, so SQLite makes no companion files either.
void SqlitePrefs::open_read_only() {
    access_ = Access::ReadOnly;
    std::string uri = file_uri(path_) + "?mode=ro" + (fs::exists(path_ + "-wal") ? "" : "&immutable=1");
    std::string verdict;
    int result = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(db_, int(wait_.count()));
        result = integrity_check(db_, verdict);
        if (result == SQLITE_OK && verdict != "ok") result = SQLITE_CORRUPT;
        if (result == SQLITE_OK) result = existing_table_fits(db_);
    }
    if (result == SQLITE_OK) {
        if (has_prefs_table(db_)) load_rows();
        log_warning("store: " + path_ + " cannot be written; playing on what it holds, but progress will not be kept");
    } else {
        log_warning("store: " + path_ + " cannot be written, nor read (" +
                    (db_ ? std::string(sqlite3_errmsg(db_)) : "out of memory") +
                    "); playing on from the start, and progress will not be kept");
    }
    close();
}

void SqlitePrefs::load_rows() {
    cache_.delete_all();
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &rows, nullptr);
    while (sqlite3_step(rows) == SQLITE_ROW) {
        // A table made elsewhere may hold a row without a key: nothing the game can read.
        const auto* key_text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        if (!key_text) {
            log_warning("store: a saved row has no key; it is left in the file and ignored");
            continue;
        }
        // Whole, by length: a key with a NUL byte inside must not read as the key before the NUL.
        std::string key(key_text, std::size_t(sqlite3_column_bytes(rows, 0)));
        switch (sqlite3_column_type(rows, 1)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 value = sqlite3_column_int64(rows, 1);
            if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
                cache_.set_int(key, int(value));
                continue;
            }
            break;
        }
        case SQLITE_TEXT:
            cache_.set_string(key, std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)),
                                                    std::size_t(sqlite3_column_bytes(rows, 1))));
            continue;
        default: break;
        }
        log_warning("store: the saved value of " + key + " is not one the game writes; it reads as the default");
    }
    sqlite3_finalize(rows);
}

void SqlitePrefs::set_int(std::string_view key, int value) {
    cache_.set_int(key, value);
    save(key);
}

void SqlitePrefs::set_string(std::string_view key, std::string_view value) {
    cache_.set_string(key, value);
    save(key);
}

void SqlitePrefs::delete_all() {
    cache_.delete_all();
    if (!db_) return;
    bool behind = !all_saved();
    unsaved_.clear();  // the delete takes them all
    unsaved_clear_ = true;
    if (behind) {
        catch_up();
        return;
    }
    int result = sqlite3_step(clear_);
    sqlite3_reset(clear_);
    if (result == SQLITE_DONE) {
        unsaved_clear_ = false;
        return;
    }
    fall_behind("delete every key", result);
}

// Nothing unsaved: the one write, allocating nothing. Otherwise this key joins the unsaved ones and
// they are all tried together.
void SqlitePrefs::save(std::string_view key) {
    if (!db_) return;
    if (all_saved()) {
        int result = put(key);
        if (result == SQLITE_DONE) return;
        unsaved_.emplace(key);
        return fall_behind("write " + std::string(key), result);
    }
    unsaved_.emplace(key);
    catch_up();
}

int SqlitePrefs::put(std::string_view key) {
    auto found = cache_.values().find(key);
    if (found == cache_.values().end()) return SQLITE_DONE;
    sqlite3_bind_text(put_, 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (const int* number = std::get_if<int>(&found->second)) {
        sqlite3_bind_int(put_, 2, *number);
    } else {
        const std::string& text = std::get<std::string>(found->second);
        sqlite3_bind_text(put_, 2, text.data(), int(text.size()), SQLITE_STATIC);
    }
    int result = sqlite3_step(put_);
    sqlite3_reset(put_);
    return result;
}

int SqlitePrefs::catch_up() {
    int result = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (result == SQLITE_OK && unsaved_clear_) {
        result = sqlite3_step(clear_);
        sqlite3_reset(clear_);
        if (result == SQLITE_DONE) result = SQLITE_OK;
    }
    for (auto key = unsaved_.begin(); result == SQLITE_OK && key != unsaved_.end(); ++key)
        if (result = put(*key); result == SQLITE_DONE) result = SQLITE_OK;
    if (result == SQLITE_OK) result = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return result;
    }
    unsaved_.clear();
    unsaved_clear_ = false;
    sqlite3_busy_timeout(db_, int(wait_.count()));
    log_info("store: " + path_ + " can be written again; every change kept in memory is stored");
    return SQLITE_OK;
}

// Said once, until the store catches up; meanwhile a write does not wait again, so a store held for
// long costs one wait, not one a write.
void SqlitePrefs::fall_behind(std::string_view what, int code) {
    log_error("store: could not " + std::string(what) + ": " + sqlite3_errstr(code) +
              "; the change is kept in memory and stored with the next one");
    sqlite3_busy_timeout(db_, 0);
}

}  // namespace qs
