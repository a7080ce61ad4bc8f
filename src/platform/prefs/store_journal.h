// The store's write-ahead log and the identity that ties it to the database file beside it. SQLite
// applies whatever `-wal` lies beside a database when it opens it, another database's or an old one
// of the same store alike. So the store keeps, in a table of its own, a random id made with it, a
// generation counted up each time its log begins anew and at each clean close, and the mark of the
// log it last wrote (the log header's checkpoint sequence and salts, new whenever a log begins). A
// log is the store's own only when the store read through it has the file's id, names that log's
// mark, and is no older than the file alone.
#pragma once

#include <array>
#include <optional>
#include <string>

struct sqlite3;

namespace qs {

using JournalMark = std::array<unsigned char, 12>;

struct JournalHeader {
    JournalMark mark{};
    long long size = 0;  // of the whole log, in bytes
};

// The header of the log at `wal_path`, or none when there is none or it holds no valid header.
// Allocates nothing.
std::optional<JournalHeader> read_journal_header(const std::string& wal_path);

// Whether another program has the store at `store_path` open now: then its log is that program's
// live one, not a stray file.
bool journal_open_elsewhere(const std::string& store_path);

// Gives the open store its identity table and row if it has none yet; SQLite's result.
int ensure_identity(sqlite3* db);
// Records `mark` as the log the store writes now, counting a generation up; SQLite's result.
int mark_journal(sqlite3* db, const JournalMark& mark);
// Counts a generation up without a mark, the first write of a log begun afresh; SQLite's result.
int begin_generation(sqlite3* db);

// Why the log beside the store at `store_path` is not the store's own, or none when it is, when
// there is none to apply, when another program has it open, or when the store has no identity to
// check it against yet (one made before it kept one).
std::optional<std::string> foreign_journal(const std::string& store_path);

// The store and its log copied into a private folder, removed again when this goes: a store that may
// not be written is read there, so SQLite applies the log to the copy and never to the file.
class PrivateCopy {
public:
    // Throws std::runtime_error, saying why, when the copy cannot be made.
    PrivateCopy(const std::string& store_path, bool with_journal);
    ~PrivateCopy();
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
};

}  // namespace qs
