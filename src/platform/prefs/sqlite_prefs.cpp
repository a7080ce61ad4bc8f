#include "platform/prefs/sqlite_prefs.h"

#include <cstdint>
#include <filesystem>
#include <limits>

#include <sqlite3.h>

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

// Whether `sql` compiles against the file as it is; compiling writes nothing.
bool compiles(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    bool compiled = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK;
    sqlite3_finalize(statement);
    return compiled;
}

// A prefs table already in the file must take the store's reads and writes, or the file is not a
// store; checked before the schema is applied, so a file that is moved aside was never written to.
std::string existing_table_fits(sqlite3* db) {
    if (!compiles(db, "SELECT 1 FROM prefs")) return {};  // no prefs table yet: a fresh store
    for (const char* sql : {"SELECT key, value FROM prefs", put_sql, "DELETE FROM prefs"})
        if (!compiles(db, sql)) return sqlite3_errmsg(db);
    return {};
}

// The full check, not the quick one: a quick check passes a table whose rows are out of key order,
// where a write adds a second row for a key and the next start may read the old one. The store is a
// few dozen rows, so the full check costs next to nothing.
std::string integrity_check(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    std::string verdict = "no answer";
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    } else {
        verdict = sqlite3_errmsg(db);
    }
    sqlite3_finalize(check);
    return verdict;
}
}  // namespace

std::string move_aside(const std::string& path) {
    std::string target;
    for (int n = 1;; ++n) {
        target = path + ".damaged-" + std::to_string(n);
        if (!fs::exists(target)) break;
    }
    fs::rename(path, target);
    for (const char* journal : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(path + journal)) fs::rename(path + journal, target + journal, ignored);
    }
    return target;
}

SqlitePrefs::SqlitePrefs(std::string path) : path_(std::move(path)) {
    if (fs::path parent = fs::path(path_).parent_path(); !parent.empty()) fs::create_directories(parent);
    std::string failure = try_open();
    if (failure.empty()) return;
    if (!fs::exists(path_)) throw std::runtime_error("cannot create the store " + path_ + ": " + failure);
    std::string moved = move_aside(path_);
    log_error("store: " + path_ + " is not a readable database (" + failure + "); moved it to " + moved +
              " and started a fresh store");
    failure = try_open();
    if (!failure.empty()) throw std::runtime_error("cannot create the store " + path_ + ": " + failure);
}

SqlitePrefs::~SqlitePrefs() { close(); }

void SqlitePrefs::close() {
    sqlite3_finalize(put_);
    sqlite3_finalize(clear_);
    sqlite3_close(db_);
    put_ = clear_ = nullptr;
    db_ = nullptr;
}

std::string SqlitePrefs::try_open() {
    std::string failure;
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        failure = db_ ? sqlite3_errmsg(db_) : "out of memory";
    } else if (std::string verdict = integrity_check(db_); verdict != "ok") {
        failure = verdict;
    } else if (sqlite3_db_readonly(db_, "main") == 1) {
        // A file SQLite opens only for reading (a newer write format in its header, or no write
        // permission) would lose every write; it is no store for us.
        failure = "it opens for reading only";
    } else if (std::string misfit = existing_table_fits(db_); !misfit.empty()) {
        failure = misfit;
    } else if (char* error = nullptr; sqlite3_exec(db_, schema, nullptr, nullptr, &error) != SQLITE_OK) {
        failure = error ? error : "schema failed";
        sqlite3_free(error);
    } else if (sqlite3_prepare_v2(db_, put_sql, -1, &put_, nullptr) != SQLITE_OK ||
               sqlite3_prepare_v2(db_, "DELETE FROM prefs", -1, &clear_, nullptr) != SQLITE_OK) {
        failure = sqlite3_errmsg(db_);
    }
    if (failure.empty()) {
        load_rows();
    } else {
        close();
    }
    return failure;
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

void SqlitePrefs::check_step(int result, std::string_view what, std::string_view key) {
    if (result != SQLITE_DONE)
        log_error("store: could not " + std::string(what) + " " + std::string(key) + ": " + sqlite3_errmsg(db_));
}

void SqlitePrefs::set_int(std::string_view key, int value) {
    cache_.set_int(key, value);
    sqlite3_bind_text(put_, 1, key.data(), int(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(put_, 2, value);
    check_step(sqlite3_step(put_), "write", key);
    sqlite3_reset(put_);
}

void SqlitePrefs::set_string(std::string_view key, std::string_view value) {
    cache_.set_string(key, value);
    sqlite3_bind_text(put_, 1, key.data(), int(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(put_, 2, value.data(), int(value.size()), SQLITE_STATIC);
    check_step(sqlite3_step(put_), "write", key);
    sqlite3_reset(put_);
}

void SqlitePrefs::delete_all() {
    cache_.delete_all();
    check_step(sqlite3_step(clear_), "delete", "every key");
    sqlite3_reset(clear_);
}

}  // namespace qs
