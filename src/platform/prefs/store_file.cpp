/*
 * Judges a store's file by its permissions, size and first bytes, and renames a damaged one out of
 * the way. The two checks change nothing on disk. No state is kept between calls, so an answer
 * holds only for the moment of asking.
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
constexpr std::uintmax_t smallest_database = 512;  // one page of the smallest page size
constexpr char database_header[16] = "SQLite format 3";  // with its closing NUL, the file's first 16 bytes
constexpr const char* companions[] = {"-wal", "-shm", "-journal"};
}  // namespace

bool store_is_writable(const std::string& path) {
    std::error_code failure;
    fs::file_status status = fs::status(path, failure);
    if (!fs::exists(status)) return true;  // a fresh store: whether it can be made shows when it is
    constexpr fs::perms any_write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // Asked before access(), which lets a superuser write even where the mode bits grant it to
    // nobody.
    if ((status.permissions() & any_write) == fs::perms::none) return false;
    fs::path folder = fs::path(path).parent_path();
    // A bare file name has an empty parent path, so its folder is the current one.
    return ::access(path.c_str(), W_OK) == 0 && ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

std::optional<std::string> not_a_database(const std::string& path) {
    std::error_code failure;
    std::uintmax_t size = fs::file_size(path, failure);
    if (failure || size == 0) return std::nullopt;
    if (size < smallest_database)
        return "only " + std::to_string(size) + " bytes long, too short to be a database";
    // Zeroed first, so a read that fails leaves bytes that cannot match.
    char header[sizeof database_header] = {};
    std::ifstream(path, std::ios::binary).read(header, sizeof header);
    if (std::memcmp(header, database_header, sizeof header) != 0) return "it does not start as a database does";
    return std::nullopt;
}

std::string move_aside(const std::string& path) {
    std::string target;
    // With `.damaged-1` and `.damaged-2` taken, N becomes 3; renaming onto a taken name would
    // replace that earlier file.
    for (int n = 1;; ++n) {
        target = path + ".damaged-" + std::to_string(n);
        if (!fs::exists(target)) break;
    }
    std::error_code failure;
    fs::rename(path, target, failure);
    if (failure) throw std::runtime_error("cannot move " + path + " aside to " + target + ": " + failure.message());
    for (const char* companion : companions) {
        std::error_code ignored;
        // SQLite looks for companions under the database's full name plus suffix, so `x.damaged-1`
        // keeps its log as `x.damaged-1-wal`.
        if (fs::exists(path + companion)) fs::rename(path + companion, target + companion, ignored);
    }
    return target;
}

}  // namespace qs
