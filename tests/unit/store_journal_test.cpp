// The store beside other programs and stray files: a write never waits for a program holding the
// file, what both sides wrote meanwhile is kept, and a journal that is not the store's own is set
// aside before it is applied.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include <sqlite3.h>

#include "platform/prefs/sqlite_prefs.h"
#include "platform/prefs/store_merge.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {
namespace fs = std::filesystem;
using Value = qs::MemoryPrefs::Value;

// Long enough that a write which waited for the holder would never return while it holds: every
// check below that runs while the file is held shows that nothing waited, with no clock read.
constexpr std::chrono::hours endless_wait{10};

// Another program's connection to the store, as `sqlite3` in a shell would hold one.
class OtherProgram {
public:
    explicit OtherProgram(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~OtherProgram() { sqlite3_close(db_); }
    void run(const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    }

private:
    sqlite3* db_ = nullptr;
};

std::set<std::string> names_in(const TempDir& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path))
        names.insert(entry.path().filename());
    return names;
}

TEST(StoreMerge, BothSidesChangesAreKeptWhereTheyCanBe) {
    struct Case {
        const char* what;
        std::optional<Value> base;
        Value ours;
        std::optional<Value> theirs;
        Value merged;
    };
    const Case cases[] = {
        {"only we changed it", 6, 7, 6, 7},
        {"only they changed it", 6, 6, 1004, 1004},
        {"both counted on", 6, 7, 1004, 1005},
        {"both counted on from nothing", std::nullopt, 1, 3, 4},
        {"both set the same flag", std::nullopt, 1, 1, 1},
        {"they reset it while we spent one", 5, 4, 0, 0},
        {"a threshold of -1 stays a threshold", 3, -1, 5, 1},
        {"they removed the row", 6, 7, std::nullopt, 7},
        {"texts: ours wins", std::string("wood_oak"), std::string("stone_coal"), std::string("dirt"),
         std::string("stone_coal")},
        {"a count over their text", std::string("lots"), 1, std::string("more"), 1},
        {"no overflow", 0, 2147483647, 5, 2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qs::merged_value(c.base, c.ours, c.theirs), c.merged) << c.what;
}

// Another program holds the store in a write transaction while the game collects: each write returns
// at once, and when the other program commits its own units, the game's next write adds to them.
TEST(SqlitePrefs, AStoreHeldByAnotherProgramCostsNoWaitAndKeepsBothSidesUnits) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    { qs::SqlitePrefs(path).set_int("stone_cobblestone", 6); }
    OtherProgram other(path);
    other.run("BEGIN IMMEDIATE; UPDATE prefs SET value = 1004 WHERE key = 'stone_cobblestone'");
    LogCapture log;
    {
        qs::SqlitePrefs prefs(path, endless_wait);
        prefs.set_int("stone_cobblestone", 7);
        prefs.keep_up();
        EXPECT_FALSE(prefs.all_saved());
        other.run("COMMIT");
        prefs.set_int("stone_cobblestone", 8);
        EXPECT_TRUE(prefs.all_saved());
        EXPECT_EQ(prefs.get_int("stone_cobblestone"), 1006);  // the other program's 998 and our two
        other.run("BEGIN IMMEDIATE; UPDATE prefs SET value = value + 10 WHERE key = 'stone_cobblestone'");
        prefs.set_int("stone_cobblestone", 1007);  // held again: kept in memory
        other.run("COMMIT");
        prefs.keep_up();  // the next frame
        EXPECT_TRUE(prefs.all_saved());
    }
    EXPECT_EQ(qs::SqlitePrefs(path).get_int("stone_cobblestone"), 1017);
    ASSERT_GE(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("could not write stone_cobblestone: database is locked"), std::string::npos)
        << log.lines[0];
    EXPECT_NE(log.lines[1].find("can be written again"), std::string::npos) << log.lines[1];
}

// Held through the close: the close waits a moment, not the open's whole wait, says what it could
// not store, and leaves the other program's work as it was.
TEST(SqlitePrefs, AStoreStillHeldAtCloseIsLetGoAfterAMoment) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    { qs::SqlitePrefs(path).set_int("stone_coal", 6); }
    std::optional<OtherProgram> other(std::in_place, path);
    other->run("BEGIN IMMEDIATE; UPDATE prefs SET value = 9 WHERE key = 'stone_coal'");
    LogCapture log;
    { qs::SqlitePrefs(path, endless_wait).set_int("stone_coal", 7); }
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().find("could not store the last changes before closing"), std::string::npos)
        << log.lines.back();
    other->run("COMMIT");
    other.reset();
    EXPECT_EQ(qs::SqlitePrefs(path).get_int("stone_coal"), 9);
}

// A clean close leaves the file alone beside nothing: no journal to go stale.
TEST(SqlitePrefs, AClosedStoreLeavesNoJournal) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    {
        qs::SqlitePrefs prefs(path);
        for (int count = 1; count <= 50; ++count)
            prefs.set_int("stone_coal", count);
    }
    EXPECT_EQ(names_in(dir), (std::set<std::string>{"progress.db"}));
}

// Journals found beside a store of 116 units. Each is made while a store is open (its journal is
// there then) and copied; the one of a store killed mid-play is its own and is applied.
TEST(SqlitePrefs, AJournalThatIsNotTheStoresOwnIsSetAsideBeforeItIsApplied) {
    struct Case {
        const char* what;
        std::function<void(const std::string& store, const std::string& scratch)> lay_journal;
        int count;  // what the store then reads
        bool set_aside;
    };
    auto copy_journal_of_open = [](const std::string& from, const std::string& to, int count) {
        qs::SqlitePrefs open(from);
        open.set_int("stone_cobblestone", count);
        fs::copy_file(from + "-wal", to, fs::copy_options::overwrite_existing);
    };
    const Case cases[] = {
        {"another store's journal",
         [&](const std::string& store, const std::string& scratch) {
             copy_journal_of_open(scratch + "/other.db", store + "-wal", 1);
         },
         116, true},
        {"another database's journal",
         [&](const std::string& store, const std::string& scratch) {
             OtherProgram other(scratch + "/other.db");
             other.run("PRAGMA journal_mode=WAL; CREATE TABLE notes (text); INSERT INTO notes VALUES ('x')");
             fs::copy_file(scratch + "/other.db-wal", store + "-wal");
         },
         116, true},
        {"an old journal of this store",
         [&](const std::string& store, const std::string& scratch) {
             fs::copy_file(scratch + "/old-wal", store + "-wal");
         },
         116, true},
        {"its own, left by a kill",
         [&](const std::string& store, const std::string& scratch) {
             fs::copy(store, scratch + "/kept.db");
             {
                 qs::SqlitePrefs open(store);
                 open.set_int("stone_cobblestone", 117);
                 fs::copy_file(store + "-wal", scratch + "/killed-wal");
                 fs::copy_file(store, scratch + "/killed.db");
             }
             fs::copy_file(scratch + "/killed.db", store, fs::copy_options::overwrite_existing);
             fs::copy_file(scratch + "/killed-wal", store + "-wal");
         },
         117, false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        TempDir scratch;
        const std::string store = dir.file("progress.db");
        copy_journal_of_open(store, scratch.file("old-wal"), 108);
        { qs::SqlitePrefs(store).set_int("stone_cobblestone", 116); }
        c.lay_journal(store, scratch.path.string());
        LogCapture log;
        EXPECT_EQ(qs::SqlitePrefs(store).get_int("stone_cobblestone"), c.count) << c.what;
        EXPECT_EQ(fs::exists(store + ".damaged-1-wal"), c.set_aside) << c.what;
        const bool said = !log.lines.empty() && log.lines[0].find("is not its own") != std::string::npos;
        EXPECT_EQ(said, c.set_aside) << c.what << ": " << (log.lines.empty() ? "no log" : log.lines[0]);
        EXPECT_EQ(qs::SqlitePrefs(store).get_int("stone_cobblestone"), c.count) << c.what << ", reopened";
    }
}

}  // namespace
