#include "platform/prefs/store_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <sqlite3.h>

namespace qs {
namespace fs = std::filesystem;

namespace {
constexpr std::size_t header_size = 32;
constexpr std::size_t mark_offset = 12;  // checkpoint sequence, then the two salts
// The byte of the shared-memory index that every connection holding the database open keeps a read
// lock on (SQLite's unix VFS: 120 bytes of header, then eight lock bytes).
constexpr off_t open_connection_lock = 128;

struct Identity {
    std::string id;
    long long generation = 0;
    std::optional<JournalMark> journal;
};

// The identity row of an open store, or none when it has no identity table or row of our shape.
std::optional<Identity> read_identity(sqlite3* db) {
    sqlite3_stmt* row = nullptr;
    std::optional<Identity> identity;
    if (sqlite3_prepare_v2(db, "SELECT id, generation, journal FROM store_identity", -1, &row, nullptr) == SQLITE_OK &&
        sqlite3_step(row) == SQLITE_ROW && sqlite3_column_type(row, 0) == SQLITE_TEXT) {
        identity.emplace();
        identity->id = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        identity->generation = sqlite3_column_int64(row, 1);
        if (sqlite3_column_bytes(row, 2) == int(JournalMark{}.size())) {
            identity->journal.emplace();
            std::memcpy(identity->journal->data(), sqlite3_column_blob(row, 2), identity->journal->size());
        }
    }
    sqlite3_finalize(row);
    return identity;
}

// The identity of the store file at `path` as SQLite reads it (through its log, if one lies beside
// it), or none when it has none; `opened` says whether it could be read at all.
std::optional<Identity> identity_of(const std::string& path, bool& opened) {
    sqlite3* db = nullptr;
    opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
             sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) == SQLITE_OK;
    std::optional<Identity> identity = opened ? read_identity(db) : std::nullopt;
    sqlite3_close(db);
    return identity;
}

int run(sqlite3* db, const char* sql, const JournalMark* mark = nullptr) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (result == SQLITE_OK && mark) sqlite3_bind_blob(statement, 1, mark->data(), int(mark->size()), SQLITE_STATIC);
    if (result == SQLITE_OK) result = sqlite3_step(statement);
    sqlite3_finalize(statement);
    return result == SQLITE_DONE || result == SQLITE_ROW ? SQLITE_OK : result;
}
}  // namespace

std::optional<JournalHeader> read_journal_header(const std::string& wal_path) {
    int file = ::open(wal_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    unsigned char header[header_size];
    struct stat info {};
    bool read = ::fstat(file, &info) == 0 && ::pread(file, header, sizeof header, 0) == ssize_t(sizeof header);
    ::close(file);
    // The magic number, in either byte order of the checksums.
    if (!read || header[0] != 0x37 || header[1] != 0x7f || header[2] != 0x06 || (header[3] & 0xfe) != 0x82)
        return std::nullopt;
    JournalHeader found;
    std::memcpy(found.mark.data(), header + mark_offset, found.mark.size());
    found.size = info.st_size;
    return found;
}

bool journal_open_elsewhere(const std::string& store_path) {
    int file = ::open((store_path + "-shm").c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = open_connection_lock;
    lock.l_len = 1;
    bool held = ::fcntl(file, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(file);
    return held;
}

int ensure_identity(sqlite3* db) {
    if (read_identity(db)) return SQLITE_OK;  // a read: a store held by another program costs no wait here
    int result = run(db, "CREATE TABLE IF NOT EXISTS store_identity (id TEXT NOT NULL, generation INTEGER "
                         "NOT NULL, journal BLOB)");
    if (result == SQLITE_OK)
        result = run(db, "INSERT INTO store_identity (id, generation) SELECT lower(hex(randomblob(16))), 0 "
                         "WHERE NOT EXISTS (SELECT 1 FROM store_identity)");
    return result;
}

int mark_journal(sqlite3* db, const JournalMark& mark) {
    return run(db, "UPDATE store_identity SET generation = generation + 1, journal = ?1", &mark);
}

int begin_generation(sqlite3* db) {
    return run(db, "UPDATE store_identity SET generation = generation + 1");
}

std::optional<std::string> foreign_journal(const std::string& store_path) {
    std::optional<JournalHeader> header = read_journal_header(store_path + "-wal");
    if (!header || header->size <= std::int64_t(header_size) || journal_open_elsewhere(store_path)) return std::nullopt;
    try {
        bool opened = false;
        std::optional<Identity> alone = identity_of(PrivateCopy(store_path, false).path(), opened);
        if (!alone) return std::nullopt;  // nothing to check it against
        std::optional<Identity> through = identity_of(PrivateCopy(store_path, true).path(), opened);
        if (!opened) return "the store cannot be read through it";
        if (!through || through->id != alone->id) return "it belongs to another database";
        if (through->journal != header->mark) return "it is not the log this store last wrote";
        if (through->generation < alone->generation) return "it is older than the store";
    } catch (const std::exception&) {
        // No private room to look: the log is applied as SQLite would apply it.
    }
    return std::nullopt;
}

PrivateCopy::PrivateCopy(const std::string& store_path, bool with_journal) {
    std::error_code failure;
    std::string pattern = (fs::temp_directory_path(failure) / "quakestone-store-XXXXXX").string();
    if (failure || !::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a private folder for the store");
    folder_ = pattern;
    path_ = folder_ + "/store.db";
    fs::copy_file(store_path, path_, failure);
    if (!failure && with_journal) fs::copy_file(store_path + "-wal", path_ + "-wal", failure);
    if (failure) {
        fs::remove_all(folder_, failure);
        throw std::runtime_error("cannot copy the store to a private folder");
    }
}

PrivateCopy::~PrivateCopy() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

}  // namespace qs
