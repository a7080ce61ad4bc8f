/*
 * Judges a store's path by the file system and its first bytes, without SQLite, and renames
 * damaged files out of the way. The checks write nothing, so they can run before a database is
 * opened or created. Both moves search for a free name in the same way and carry the companions
 * along under it, so files that belong together still match by name. A move throws when its main
 * rename fails; a companion that cannot follow is passed over.
 */
#include "platform/prefs/store_file.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace qs {
namespace fs = std::filesystem;

namespace {
constexpr std::uintmax_t smallest_database = 512;        // one page of the smallest page size
constexpr char database_header[16] = "SQLite format 3";  // with its closing NUL, the file's first 16 bytes
constexpr const char* companions[] = {"-wal", "-shm", "-journal"};

// Looks at the name itself, not at what a link points to, so a dangling link counts as taken too.
bool taken(const std::string& path) {
    std::error_code failure;
    fs::file_type type = fs::symlink_status(path, failure).type();
    return type != fs::file_type::not_found && type != fs::file_type::none;
}

// The first `path.damaged-N` whose name is free, with each companion's name beside it free too.
std::string free_aside_name(const std::string& path) {
    // If only store.damaged-1-wal exists, 1 is refused although store.damaged-1 is free, and
    // store.damaged-2 is tried next.
    for (int n = 1;; ++n) {
        std::string target = path + ".damaged-" + std::to_string(n);
        bool free = !taken(target);
        for (const char* companion : companions)
            free = free && !taken(target + companion);
        if (free) return target;
    }
}

void move_companions(const std::string& path, const std::string& target) {
    for (const char* companion : companions) {
        std::error_code ignored;
        if (taken(path + companion)) fs::rename(path + companion, target + companion, ignored);
    }
}
}  // namespace

std::optional<std::string> unusable_path(const std::string& path) {
    std::error_code failure;
    fs::file_status status = fs::status(path, failure);
    // A missing file may set the error code as well, but it means a fresh store, so not_found
    // passes.
    if (failure && status.type() != fs::file_type::not_found) return "it cannot be reached: " + failure.message();
    switch (status.type()) {
    case fs::file_type::not_found:
    case fs::file_type::regular:
        return std::nullopt;
    case fs::file_type::directory:
        return std::string("it is a folder");
    case fs::file_type::fifo:
        return std::string("it is a FIFO, not a file");
    case fs::file_type::character:
    case fs::file_type::block:
        return std::string("it is a device, not a file");
    default:
        return std::string("it is not a plain file");
    }
}

bool store_is_writable(const std::string& path) {
    std::error_code failure;
    fs::file_status status = fs::status(path, failure);
    if (!fs::exists(status)) return true;  // a fresh store: whether it can be made shows when it is
    constexpr fs::perms any_write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // access() lets root write whatever the mode bits say, so a file without any write bit is
    // turned down first.
    if ((status.permissions() & any_write) == fs::perms::none) return false;
    fs::path folder = fs::path(path).parent_path();
    // SQLite makes its journal beside the file, so the folder must be writable too; a bare file
    // name means the current folder.
    return ::access(path.c_str(), W_OK) == 0 && ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

std::optional<std::string> not_a_database(const std::string& path) {
    std::error_code failure;
    std::uintmax_t size = fs::file_size(path, failure);
    // SQLite takes an empty file as a new database.
    if (failure || size == 0) return std::nullopt;
    if (size < smallest_database) return "only " + std::to_string(size) + " bytes long, too short to be a database";
    // Zeroed, so a failed read compares as a mismatch.
    char header[sizeof database_header] = {};
    std::ifstream(path, std::ios::binary).read(header, sizeof header);
    if (std::memcmp(header, database_header, sizeof header) != 0) return "it does not start as a database does";
    return std::nullopt;
}

std::string move_aside(const std::string& path) {
    std::string target = free_aside_name(path);
    std::error_code failure;
    // The database goes first: if this fails, its journal is still beside it.
    fs::rename(path, target, failure);
    if (failure) throw std::runtime_error("cannot move " + path + " aside to " + target + ": " + failure.message());
    move_companions(path, target);
    return target;
}

std::string move_companions_aside(const std::string& path) {
    std::string target = free_aside_name(path);
    std::error_code failure;
    fs::rename(path + "-wal", target + "-wal", failure);
    if (failure)
        throw std::runtime_error("cannot move " + path + "-wal aside to " + target + "-wal: " + failure.message());
    // The -wal is gone by now, so this takes only -shm and -journal.
    move_companions(path, target);
    return target + "-wal";
}

}  // namespace qs
