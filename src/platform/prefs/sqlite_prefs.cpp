#include "platform/prefs/sqlite_prefs.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <thread>

#include <sqlite3.h>

#include "platform/prefs/store_file.h"
#include "platform/prefs/store_merge.h"
#include "platform/prefs/stored_value.h"
#include "platform/system/log.h"

namespace qs {
namespace fs = std::filesystem;

namespace {
// The store checkpoints its journal itself (store_journal.h: each journal begun afresh is marked
// before the game writes in it), when it has grown past this, and at a clean close.
constexpr long long checkpoint_size = 4 << 20;

constexpr const char* schema = "PRAGMA journal_mode=WAL;"
                               "PRAGMA synchronous=NORMAL;"
                               "PRAGMA wal_autocheckpoint=0;"
                               "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
constexpr const char* put_sql =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";

enum class Failure { None, InUse, Damaged, Other };

// Only a file SQLite finds corrupt or not a database is damaged; a busy or locked one is in use, and
// anything else (no space, no permission, an I/O error) is no verdict on the file.
Failure failure_of(int code) {
    switch (code & 0xff) {
    case SQLITE_OK:
        return Failure::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Failure::InUse;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Failure::Damaged;
    default:
        return Failure::Other;
    }
}

int step_once(sqlite3_stmt* statement) {
    int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    return result;
}

// Compiles `sql` against the file as it is; compiling writes nothing.
int compile(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    sqlite3_finalize(statement);
    return result;
}

// Whether the file has anything named prefs: our table, or a view or another table in its place.
// Looked up by name, not by reading it, since a view whose own definition is broken cannot be read
// and is no fresh store either.
bool has_prefs_table(sqlite3* db) {
    sqlite3_stmt* found = nullptr;
    bool any = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE name = 'prefs' COLLATE NOCASE", -1, &found,
                                  nullptr) == SQLITE_OK &&
               sqlite3_step(found) == SQLITE_ROW;
    sqlite3_finalize(found);
    return any;
}

// The value in column `column` of a row as the store reads it, or none when it is not one the game
// could have written.
std::optional<MemoryPrefs::Value> column_value(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        if (sqlite3_int64 value = sqlite3_column_int64(row, column);
            value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            return MemoryPrefs::Value(int(value));
        return std::nullopt;
    case SQLITE_TEXT:
        return value_of_text(std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                                              std::size_t(sqlite3_column_bytes(row, column))));
    default:
        return std::nullopt;
    }
}

// Whether a table made from `create_sql` takes the game's values as they are: tried on a table of
// that shape in memory, so the file is never written. A column typed otherwise (a strict integer
// value, an integer key) refuses them only when written, every write failing.
std::optional<std::string> shape_refuses_values(const char* create_sql) {
    sqlite3* trial = nullptr;
    std::optional<std::string> refused;
    if (sqlite3_open_v2(":memory:", &trial, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(trial, create_sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        refused = sqlite3_errmsg(trial);
        sqlite3_close(trial);
        return refused;
    }
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_prepare_v2(trial, put_sql, -1, &put, nullptr);
    sqlite3_prepare_v2(trial, "SELECT value FROM prefs WHERE key = ?1", -1, &get, nullptr);
    const std::array<std::pair<const char*, MemoryPrefs::Value>, 3> samples{
        {{"stone_coal", 2147483647}, {"axe", std::string("wood_oak")}, {"pickaxeMinesToPop", -1}}};
    for (const auto& [key, value] : samples) {
        sqlite3_bind_text(put, 1, key, -1, SQLITE_STATIC);
        sqlite3_bind_text(get, 1, key, -1, SQLITE_STATIC);
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int(put, 2, *number);
        } else {
            sqlite3_bind_text(put, 2, std::get<std::string>(value).c_str(), -1, SQLITE_STATIC);
        }
        if (step_once(put) != SQLITE_DONE) {
            refused = sqlite3_errmsg(trial);
            break;
        }
        if (sqlite3_step(get) != SQLITE_ROW || column_value(get, 0) != value) refused = "it changes the values written";
        sqlite3_reset(get);
        if (refused) break;
    }
    sqlite3_finalize(put);
    sqlite3_finalize(get);
    sqlite3_close(trial);
    return refused;
}

// A prefs table already in the file must take the store's reads and writes, or the file is not a
// store; checked before the schema is applied, so a file that is moved aside was never written to.
// Gives why it does not fit, or none.
std::optional<std::string> existing_table_misfit(sqlite3* db) {
    if (!has_prefs_table(db)) return std::nullopt;  // no prefs table yet: a fresh store
    for (const char* sql : {"SELECT key, value FROM prefs", put_sql, "DELETE FROM prefs"})
        if (compile(db, sql) != SQLITE_OK) return std::string(sqlite3_errmsg(db));
    sqlite3_stmt* shape = nullptr;
    std::optional<std::string> misfit;
    if (sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", -1, &shape,
                           nullptr) == SQLITE_OK &&
        sqlite3_step(shape) == SQLITE_ROW && sqlite3_column_type(shape, 0) == SQLITE_TEXT) {
        if (auto refused = shape_refuses_values(reinterpret_cast<const char*>(sqlite3_column_text(shape, 0))))
            misfit = "its prefs table cannot hold the game's values: " + *refused;
    }
    sqlite3_finalize(shape);
    return misfit;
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
    std::error_code ignored;
    for (unsigned char c : fs::absolute(path, ignored).string()) {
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

SqlitePrefs::SqlitePrefs(std::string path, std::chrono::milliseconds wait)
    : path_(std::move(path)), journal_path_(path_ + "-wal"), wait_(wait) {
    merged_.reserve(64);
    if (auto why = unusable_path(path_)) {
        unusable(*why);
        return;
    }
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
        if (!set_journal_aside_if_foreign()) return;
        OpenFailure failure = try_open();
        if (failure.kind == Failure::None) return;
        if (failure.kind == Failure::InUse) {
            access_ = Access::InUse;
            log_warning("store: " + path_ + " is in use by another program (" + failure.reason +
                        "); playing on, but progress is neither read nor kept this time");
            return;
        }
        if (failure.kind == Failure::Other) {
            unusable(failure.reason);
            return;
        }
        damage = failure.reason;
    }
    try {
        std::string moved = move_aside(path_);
        set_aside_ = SetAside::Store;
        log_error("store: " + path_ + " is not a readable database (" + damage + "); moved it to " + moved +
                  " and started a fresh store");
    } catch (const std::exception& failure) {
        {
            unusable(std::string("it is damaged (") + damage + ") and " + failure.what());
            return;
        }
    }
    if (OpenFailure fresh = try_open(); fresh.kind != Failure::None) unusable(fresh.reason);
}

SqlitePrefs::~SqlitePrefs() {
    if (db_) {
        sqlite3_busy_timeout(db_, int(closing_wait.count()));
        if (!all_saved())
            if (int result = write_unsaved(); result != SQLITE_DONE)
                log_error("store: could not store the last changes before closing: " +
                          std::string(sqlite3_errstr(result)));
        leave_no_journal();
    }
    close();
}

void SqlitePrefs::unusable(const std::string& why) {
    close();
    access_ = Access::Unusable;
    log_warning("store: " + path_ + " cannot be used (" + why +
                "); playing on from the start, and progress will not be kept");
}

bool SqlitePrefs::set_journal_aside_if_foreign() {
    std::optional<std::string> why = foreign_journal(path_);
    if (!why) return true;
    try {
        std::string moved = move_companions_aside(path_);
        set_aside_ = SetAside::Journal;
        log_error("store: the journal beside " + path_ + " is not its own (" + *why + "); moved it to " + moved +
                  " and kept the store");
        return true;
    } catch (const std::exception& failure) {
        unusable("the journal beside it is not its own (" + *why + ") and " + failure.what());
        return false;
    }
}

void SqlitePrefs::close() {
    for (sqlite3_stmt** statement : {&put_, &get_, &clear_, &begin_, &commit_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db_);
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
            load_rows(db_);
            sqlite3_busy_timeout(db_, 0);  // from here on nothing waits: a busy write is tried again later
            std::optional<JournalHeader> journal = read_journal_header(journal_path_);
            // A journal this copy begins is begun by the identity's write, so it is marked before the
            // game writes in it.
            if ((!journal || journal->size <= 32) && ensure_identity(db_) == SQLITE_OK) begin_generation(db_);
            keep_journal_marked();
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
    if (auto misfit = existing_table_misfit(db_)) return damaged(SQLITE_CORRUPT, *misfit);
    char* error = nullptr;
    if (int result = sqlite3_exec(db_, schema, nullptr, nullptr, &error); result != SQLITE_OK) {
        OpenFailure failure = failed(result, error ? error : sqlite3_errstr(result));
        sqlite3_free(error);
        return failure;
    }
    for (auto [statement, sql] : {std::pair{&put_, put_sql}, std::pair{&clear_, "DELETE FROM prefs"},
                                  std::pair{&get_, "SELECT value FROM prefs WHERE key = ?1"},
                                  std::pair{&begin_, "BEGIN IMMEDIATE"}, std::pair{&commit_, "COMMIT"}})
        if (int result = sqlite3_prepare_v2(db_, sql, -1, statement, nullptr); result != SQLITE_OK)
            return failed(result, sqlite3_errmsg(db_));
    return {};
}

// Reads what the file holds and never writes it. A journal beside it is applied to a private copy,
// so its newest rows are read too; without one the file is opened as unchanging, so SQLite makes no
// companion files either.
void SqlitePrefs::open_read_only() {
    access_ = Access::ReadOnly;
    std::optional<JournalHeader> journal = read_journal_header(journal_path_);
    bool with_journal = journal && journal->size > 32;
    if (with_journal)
        if (auto why = foreign_journal(path_)) {
            log_warning("store: the journal beside " + path_ + " is not its own (" + *why + "); it is read without it");
            with_journal = false;
        }
    std::optional<PrivateCopy> copy;
    std::string uri = file_uri(path_) + "?mode=ro&immutable=1";
    if (journal) {
        try {
            copy.emplace(path_, with_journal);
            uri = file_uri(copy->path());
        } catch (const std::exception& failure) {
            log_warning("store: " + std::string(failure.what()) + "; its journal is not read");
        }
    }
    sqlite3* db = nullptr;
    std::string verdict;
    int result = sqlite3_open_v2(uri.c_str(), &db,
                                 (copy ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_URI, nullptr);
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(db, int(wait_.count()));
        result = integrity_check(db, verdict);
        if (result == SQLITE_OK && verdict != "ok") result = SQLITE_CORRUPT;
        if (result == SQLITE_OK && existing_table_misfit(db)) result = SQLITE_MISMATCH;
    }
    if (result == SQLITE_OK) {
        if (has_prefs_table(db)) load_rows(db);
        log_warning("store: " + path_ + " cannot be written; playing on what it holds, but progress will not be kept");
    } else {
        log_warning("store: " + path_ + " cannot be written, nor read (" +
                    (db ? std::string(sqlite3_errmsg(db)) : "out of memory") +
                    "); playing on from the start, and progress will not be kept");
    }
    sqlite3_close(db);
}

void SqlitePrefs::load_rows(sqlite3* db) {
    cache_.delete_all();
    file_.delete_all();
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &rows, nullptr);
    while (sqlite3_step(rows) == SQLITE_ROW) {
        // A table made elsewhere may hold a row without a key: nothing the game can read.
        const auto* key_text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        if (!key_text) {
            log_warning("store: a saved row has no key; it is left in the file and ignored");
            continue;
        }
        // Whole, by length: a key with a NUL byte inside must not read as the key before the NUL.
        std::string key(key_text, std::size_t(sqlite3_column_bytes(rows, 0)));
        if (std::optional<MemoryPrefs::Value> value = column_value(rows, 1)) {
            cache_.set_value(key, *value);
            file_.set_value(key, *value);
        } else {
            log_warning("store: the saved value of " + key + " is not one the game writes; it reads as the default");
        }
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
    unsaved_.clear();  // the delete takes them all
    unsaved_clear_ = true;
    keep_up();
}

void SqlitePrefs::replace_all(const StoredValues& values) {
    cache_.delete_all();
    for (const auto& [key, value] : values) cache_.set_value(key, value);
    if (!db_) return;
    unsaved_.clear();
    for (const auto& [key, value] : values) unsaved_.insert(key);
    unsaved_clear_ = true;
    keep_up();
}

// Nothing unsaved: the one key's write, allocating nothing once the key is in the file. Otherwise
// this key joins the unsaved ones and they are all tried together.
void SqlitePrefs::save(std::string_view key) {
    if (!db_) return;
    if (all_saved()) {
        int result = write(std::array{key});
        if (result == SQLITE_DONE) return;
        unsaved_.emplace(key);
        return fall_behind("write " + std::string(key), result);
    }
    unsaved_.emplace(key);
    keep_up();
}

void SqlitePrefs::keep_up() {
    if (!db_ || all_saved()) return;
    if (int result = write_unsaved(); result != SQLITE_DONE) return fall_behind("store the changes", result);
    if (!behind_) return;
    behind_ = false;
    log_info("store: " + path_ + " can be written again; every change kept in memory is stored");
}

int SqlitePrefs::write_unsaved() {
    int result = write(unsaved_);
    if (result != SQLITE_DONE) return result;
    unsaved_.clear();
    unsaved_clear_ = false;
    return result;
}

// Each key is read inside the transaction and written merged with what this copy last knew the file
// held (store_merge.h), so what another program wrote since is not written over. The cache and the
// file's picture change only once the transaction is committed.
template <class Keys> int SqlitePrefs::write(const Keys& keys) {
    merged_.clear();
    int result = step_once(begin_);
    if (result == SQLITE_DONE && unsaved_clear_) result = step_once(clear_);
    for (auto key = std::begin(keys); result == SQLITE_DONE && key != std::end(keys); ++key) {
        const MemoryPrefs::Value* ours = cache_.find(*key);
        if (!ours) continue;
        std::optional<MemoryPrefs::Value> theirs;
        if (result = read_row(*key, theirs); result != SQLITE_DONE) break;
        const MemoryPrefs::Value* base = unsaved_clear_ ? nullptr : file_.find(*key);
        MemoryPrefs::Value merged = merged_value(base ? std::optional(*base) : std::nullopt, *ours, theirs);
        if (merged != theirs) result = put(*key, merged);
        merged_.emplace_back(*key, std::move(merged));
    }
    if (result == SQLITE_DONE) result = step_once(commit_);
    if (result != SQLITE_DONE) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return result;
    }
    if (unsaved_clear_) file_.delete_all();
    for (const auto& [key, value] : merged_) {
        file_.set_value(key, value);
        cache_.set_value(key, value);
    }
    keep_journal_marked();
    return SQLITE_DONE;
}

int SqlitePrefs::read_row(std::string_view key, std::optional<MemoryPrefs::Value>& value) {
    sqlite3_bind_text(get_, 1, key.data(), int(key.size()), SQLITE_STATIC);
    int result = sqlite3_step(get_);
    if (result == SQLITE_ROW) value = column_value(get_, 0);
    sqlite3_reset(get_);
    return result == SQLITE_ROW ? SQLITE_DONE : result;
}

int SqlitePrefs::put(std::string_view key, const MemoryPrefs::Value& value) {
    sqlite3_bind_text(put_, 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(put_, 2, *number);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(put_, 2, text.data(), int(text.size()), SQLITE_STATIC);
    }
    return step_once(put_);
}

// After each write: the identity names the journal now beside the file (store_journal.h), and a
// journal grown long is checkpointed and begun again by the identity's own write. Without waiting:
// what does not get through is done after a later write.
void SqlitePrefs::keep_journal_marked() {
    if (!identity_ready_) identity_ready_ = ensure_identity(db_) == SQLITE_OK;
    if (!identity_ready_) return;
    std::optional<JournalHeader> journal = read_journal_header(journal_path_);
    if (journal && journal->size > checkpoint_size &&
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK &&
        begin_generation(db_) == SQLITE_OK)
        journal = read_journal_header(journal_path_);
    if (!journal || marked_ == journal->mark) return;
    if (mark_journal(db_, journal->mark) == SQLITE_OK) marked_ = journal->mark;
}

// At a clean close: everything checkpointed into the file, then one more generation counted in it,
// so no journal of this run, nor an old copy of one, can be taken for the store's own later.
void SqlitePrefs::leave_no_journal() {
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) return;
    if (!identity_ready_ || begin_generation(db_) != SQLITE_OK) return;
    keep_journal_marked();
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

// Said once, until the store catches up.
void SqlitePrefs::fall_behind(std::string_view what, int code) {
    if (behind_) return;
    behind_ = true;
    log_error("store: could not " + std::string(what) + ": " + sqlite3_errstr(code) +
              "; the change is kept in memory and stored as soon as the file takes it");
}

}  // namespace qs
