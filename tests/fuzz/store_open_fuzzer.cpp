// Any bytes as the store's database file. Opening must not crash; a file it cannot read is moved
// aside exactly as it was (never written to); and the store it ends with keeps a write across a
// reopen.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "platform/prefs/sqlite_prefs.h"
#include "platform/system/log.h"

namespace fs = std::filesystem;

namespace {

const fs::path& folder() {
    static const fs::path made = [] {
        fs::path path = fs::temp_directory_path() / ("quakestone-store-fuzz-" + std::to_string(getpid()));
        fs::create_directories(path);
        return path;
    }();
    return made;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "store_open_fuzzer: %s does not hold\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (qs::set_log_sink([](qs::LogLevel, std::string_view) {}), true);
    (void)quiet;
    for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
    const fs::path store = folder() / "progress.db";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(store, std::ios::binary) << bytes;

    {
        qs::SqlitePrefs prefs(store.string());
        prefs.set_int("stone_cobblestone", 7);
        prefs.set_string("language", "ru");
    }
    const fs::path moved = folder() / "progress.db.damaged-1";
    if (fs::exists(moved)) check(read_file(moved) == bytes, "the moved file is the file as it was");

    qs::SqlitePrefs reopened(store.string());
    check(!fs::exists(folder() / "progress.db.damaged-2"), "the fresh store opens again");
    check(reopened.get_int("stone_cobblestone") == 7, "an int write is kept");
    check(reopened.get_string("language") == "ru", "a string write is kept");
    return 0;
}
