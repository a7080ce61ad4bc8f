// The store's file as a file, before and around SQLite: whether it can be used at all, whether it
// may be written, whether it is too short to be a database, and moving a damaged one (or a journal
// that is not its own) aside.
#pragma once

#include <optional>
#include <string>

namespace qs {

// Why nothing can be kept at `path` whatever it holds (a folder, a FIFO, a device, a place this
// process cannot reach), or none when it is a plain file or none is there yet.
std::optional<std::string> unusable_path(const std::string& path);

// Whether the store at `path` may be written: a file whose permissions grant no write (even to a
// user who could override them), or one this process may not write, is read-only; so is an
// existing file in a folder this process may not write, since the write-ahead log lives beside it.
bool store_is_writable(const std::string& path);

// Why the file at `path` cannot be a database (shorter than the smallest one, or not starting as
// every one does), or none when it may be one, is empty or is missing. Checked before SQLite opens
// the file: SQLite takes a file too short for an empty database and writes over it, and it may clear
// the companion files of one that is none.
std::optional<std::string> not_a_database(const std::string& path);

// Moves `path` and its companion files (`-wal`, `-shm`, `-journal`) aside to `path.damaged-N` (the
// first N not taken) and returns the new name of the database file. Throws std::runtime_error,
// saying why, when the file cannot be moved.
std::string move_aside(const std::string& path);

// Moves only the companion files aside, as `path.damaged-N-wal` and so on, and keeps the store;
// returns the name given to its write-ahead log. Throws std::runtime_error, saying why, when the
// log cannot be moved.
std::string move_companions_aside(const std::string& path);

}  // namespace qs
