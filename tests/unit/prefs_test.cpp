// The preference store: the same contract for every backend, and what the SQLite file must survive.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include <sqlite3.h>
#include <sys/stat.h>

#include "platform/prefs/memory_prefs.h"
#include "platform/prefs/sqlite_prefs.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

struct Backend {
    const char* name;
    std::function<std::unique_ptr<qs::Prefs>(const TempDir&)> open;
};

class PrefsContract : public ::testing::TestWithParam<Backend> {
protected:
    TempDir dir;
    std::unique_ptr<qs::Prefs> prefs = GetParam().open(dir);
};

TEST_P(PrefsContract, MissingKeysReadTheirDefaultAndWritesShowAtOnce) {
    EXPECT_EQ(prefs->get_int("stone_coal", 7), 7);
    EXPECT_EQ(prefs->get_string("axe", "wood_oak"), "wood_oak");
    prefs->set_int("stone_coal", 3);
    prefs->set_string("axe", "wood_britch");
    EXPECT_EQ(prefs->get_int("stone_coal", 7), 3);
    EXPECT_EQ(prefs->get_string("axe", "wood_oak"), "wood_britch");
}

TEST_P(PrefsContract, KeysAreCaseSensitiveAndHoldOneKind) {
    prefs->set_int("flintsteel", 4);
    prefs->set_string("flintSteel", "flintsteel");
    EXPECT_EQ(prefs->get_int("flintsteel"), 4);
    EXPECT_EQ(prefs->get_int("flintSteel", -1), -1);
    EXPECT_EQ(prefs->get_string("flintsteel", "none"), "none");
}

TEST_P(PrefsContract, DeleteAllEmptiesTheStore) {
    prefs->set_int("Won", 1);
    prefs->set_string("sword", "zombie");
    prefs->delete_all();
    EXPECT_FALSE(prefs->has_key("Won"));
    EXPECT_EQ(prefs->get_string("sword", "creper"), "creper");
}

INSTANTIATE_TEST_SUITE_P(
    Backends, PrefsContract,
    ::testing::Values(Backend{"memory", [](const TempDir&) { return std::make_unique<qs::MemoryPrefs>(); }},
                      Backend{"sqlite",
                              [](const TempDir& dir) { return std::make_unique<qs::SqlitePrefs>(dir.file("p.db")); }}),
    [](const auto& info) { return std::string(info.param.name); });

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs SQL on the file at `path` as another program would, with SQLite directly.
void run_sql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

TEST(SqlitePrefs, WritesSurviveReopeningAndDeleteAllToo) {
    TempDir dir;
    {
        qs::SqlitePrefs prefs(dir.file("sub/folder/progress.db"));
        prefs.set_int("stone_cobblestone", 12);
        prefs.set_string("pickaxe", "stone_gold");
        prefs.set_int("Won", 1);
    }
    {
        qs::SqlitePrefs prefs(dir.file("sub/folder/progress.db"));
        EXPECT_EQ(prefs.get_int("stone_cobblestone"), 12);
        EXPECT_EQ(prefs.get_string("pickaxe"), "stone_gold");
        prefs.delete_all();
    }
    qs::SqlitePrefs prefs(dir.file("sub/folder/progress.db"));
    EXPECT_FALSE(prefs.has_key("Won"));
}

TEST(SqlitePrefs, UsesTheWriteAheadLog) {
    TempDir dir;
    qs::SqlitePrefs prefs(dir.file("p.db"));
    prefs.set_int("Tutorial", 1);
    EXPECT_TRUE(std::filesystem::exists(dir.file("p.db-wal")));
}

TEST(SqlitePrefs, AFileThatIsNoDatabaseIsMovedAsideNotOverwritten) {
    TempDir dir;
    std::string path = dir.file("progress.db");
    std::ofstream(path) << "these are not the bytes of a database, but somebody's file all the same";
    LogCapture log;
    qs::SqlitePrefs(path).set_int("Tutorial", 1);

    std::ifstream moved(path + ".damaged-1");
    std::string kept((std::istreambuf_iterator<char>(moved)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "these are not the bytes of a database, but somebody's file all the same");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("moved it to " + path + ".damaged-1"), std::string::npos) << log.lines[0];
    EXPECT_EQ(qs::SqlitePrefs(path).get_int("Tutorial"), 1);

    // A second damaged file does not take the first one's place.
    std::ofstream(path, std::ios::trunc) << "damaged again";
    qs::SqlitePrefs again(path);
    EXPECT_EQ(again.get_int("Tutorial", 0), 0);
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged-2"));
}

TEST(SqlitePrefs, ASavedValueOfAKindTheGameNeverWritesReadsAsTheDefaultAndStaysInTheFile) {
    TempDir dir;
    std::string path = dir.file("progress.db");
    { qs::SqlitePrefs prefs(path); }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "INSERT INTO prefs VALUES ('stone_gold', 2.5), ('stone_coal', 99999999999), ('stone_iron', 4)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);

    LogCapture log;
    qs::SqlitePrefs prefs(path);
    EXPECT_EQ(prefs.get_int("stone_gold", 0), 0);
    EXPECT_EQ(prefs.get_int("stone_coal", 0), 0);
    EXPECT_EQ(prefs.get_int("stone_iron", 0), 4);
    EXPECT_EQ(log.lines.size(), 2u);
    prefs.set_int("stone_iron", 5);  // the store stays writable
    EXPECT_EQ(qs::SqlitePrefs(path).get_int("stone_iron"), 5);
}

// A database of another shape in the store's place: moved aside byte for byte, the store's own
// settings never written into it first.
TEST(SqlitePrefs, ADatabaseWhosePrefsTheStoreCannotUseIsMovedAsideUntouched) {
    for (const char* shape : {"CREATE TABLE prefs (name TEXT, amount INTEGER); INSERT INTO prefs VALUES ('dirt', 2)",
                              "CREATE TABLE t (key TEXT, value); CREATE VIEW prefs AS SELECT * FROM t",
                              // a view that cannot be read at all: its column does not exist
                              "CREATE TABLE t (key TEXT, value); CREATE VIEW prefs AS SELECT nosuch FROM t"}) {
        TempDir dir;
        std::string path = dir.file("progress.db");
        run_sql(path, shape);
        const std::string before = file_bytes(path);

        LogCapture log;
        qs::SqlitePrefs(path).set_int("Tutorial", 1);
        std::ifstream moved(path + ".damaged-1", std::ios::binary);
        std::string kept((std::istreambuf_iterator<char>(moved)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, before) << shape;
        EXPECT_EQ(qs::SqlitePrefs(path).get_int("Tutorial"), 1) << shape;
    }
}

// Rows written by something else: one without a key, and one whose key only starts like another's
// (a NUL byte inside), which must not take that key's place.
TEST(SqlitePrefs, ASavedRowWithoutAKeyIsIgnoredAndKeysAreReadWhole) {
    TempDir dir;
    std::string path = dir.file("progress.db");
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY, value);"
                 "INSERT INTO prefs VALUES (NULL, 3), ('dirt', 2), ('dirt' || char(0) || 'x', 5)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);

    LogCapture log;
    qs::SqlitePrefs prefs(path);
    EXPECT_EQ(prefs.get_int("dirt"), 2);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("has no key"), std::string::npos) << log.lines[0];
    EXPECT_EQ(prefs.get_int(std::string("dirt\0x", 6)), 5);
    prefs.set_int("dirt", 3);
    EXPECT_EQ(qs::SqlitePrefs(path).get_int("dirt"), 3);
}

// A header that announces a newer write format makes SQLite open the file for reading only: every
// write would be lost, so it is moved aside like a damaged one.
// A header this SQLite cannot use whole: a newer write version (the file opens for reading only, and
// every write would be lost), or a schema format no SQLite writes (nothing can be read).
TEST(SqlitePrefs, AFileWhoseHeaderThisSQLiteCannotUseIsMovedAsideAndWritesAreKept) {
    struct Case {
        std::streamoff at;
        char value;
        std::string said;
    };
    for (const Case& c : {Case{18, 3, "opens for reading only"}, Case{47, 9, "unsupported file format"}}) {
        TempDir dir;
        std::string path = dir.file("progress.db");
        { qs::SqlitePrefs(path).set_int("stone_coal", 4); }
        {
            std::fstream header(path, std::ios::in | std::ios::out | std::ios::binary);
            header.seekp(c.at);
            header.put(c.value);
        }
        LogCapture log;
        qs::SqlitePrefs(path).set_int("stone_coal", 5);
        EXPECT_TRUE(std::filesystem::exists(path + ".damaged-1")) << c.said;
        ASSERT_FALSE(log.lines.empty()) << c.said;
        EXPECT_NE(log.lines[0].find(c.said), std::string::npos) << log.lines[0];
        EXPECT_EQ(qs::SqlitePrefs(path).get_int("stone_coal"), 5) << c.said;
    }
}

// Rows out of key order pass SQLite's quick check but not its full one; a write would add a second
// row for its key. Such a file is moved aside, and the fresh store keeps what is written.
TEST(SqlitePrefs, ATableWithRowsOutOfKeyOrderIsMovedAside) {
    TempDir dir;
    std::string path = dir.file("progress.db");
    {
        qs::SqlitePrefs prefs(path);
        prefs.set_string("language", "ru");
        prefs.set_int("stone_cobblestone", 12);
    }
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::size_t key = bytes.rfind("language");
        ASSERT_NE(key, std::string::npos);
        file.seekp(std::streamoff(key));
        file.write("stonuage", 8);  // now sorts after stone_cobblestone, where it does not stand
    }
    LogCapture log;
    qs::SqlitePrefs(path).set_int("stone_cobblestone", 7);
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged-1"));
    EXPECT_EQ(qs::SqlitePrefs(path).get_int("stone_cobblestone"), 7);
}

std::set<std::string> names_in(const TempDir& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
        names.insert(entry.path().filename());
    return names;
}

// Another program's hold on the store: its own connection inside a write transaction, either in
// exclusive locking mode (readers locked out too) or in a plain exclusive transaction (writers out).
class Holder {
public:
    Holder(const std::string& path, bool lock_out_readers) {
        sqlite3_open(path.c_str(), &db_);
        if (lock_out_readers) sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE; INSERT INTO prefs VALUES ('held', 1)", nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(db_);
    }
    ~Holder() { release(); }
    void release() {
        if (!db_) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

constexpr std::chrono::milliseconds short_wait{50};

// A file no database could be that short, which SQLite would take for an empty one and write over.
TEST(SqlitePrefs, AFileTooShortToBeADatabaseIsMovedAsideWithItsLogLine) {
    for (std::size_t size : {1u, 100u, 511u}) {
        TempDir dir;
        std::string path = dir.file("progress.db");
        std::string bytes(size, 'q');
        std::ofstream(path, std::ios::binary) << bytes;
        LogCapture log;
        qs::SqlitePrefs(path).set_int("Tutorial", 1);
        EXPECT_EQ(file_bytes(path + ".damaged-1"), bytes) << size;
        ASSERT_EQ(log.lines.size(), 1u) << size;
        EXPECT_NE(log.lines[0].find("too short to be a database"), std::string::npos) << log.lines[0];
        EXPECT_EQ(qs::SqlitePrefs(path).get_int("Tutorial"), 1) << size;
    }
}

// Damage goes aside together with every companion file, so none is later read as the fresh store's.
TEST(SqlitePrefs, ADamagedStoreGoesAsideWithItsCompanionFiles) {
    TempDir dir;
    std::string path = dir.file("progress.db");
    std::ofstream(path) << std::string(1000, 'x');
    for (const char* companion : {"-wal", "-shm", "-journal"})
        std::ofstream(path + companion) << companion;
    LogCapture log;
    qs::SqlitePrefs(path).set_int("Tutorial", 1);
    for (const char* companion : {"-wal", "-shm", "-journal"})
        EXPECT_EQ(file_bytes(path + ".damaged-1" + companion), companion);
    EXPECT_EQ(qs::SqlitePrefs(path).get_int("Tutorial"), 1);
}

// A store another program holds past the wait is not damage: nothing is moved, read or written, the
// log says so once, and the other program's work goes on.
TEST(SqlitePrefs, AStoreHeldPastTheWaitIsPlayedWithoutKeepingAndLeftAlone) {
    TempDir dir;
    std::string path = dir.file("progress.db");
    { qs::SqlitePrefs(path).set_int("stone_coal", 6); }
    Holder holder(path, true);
    LogCapture log;
    {
        qs::SqlitePrefs prefs(path, short_wait);
        EXPECT_EQ(prefs.access(), qs::SqlitePrefs::Access::InUse);
        EXPECT_EQ(prefs.get_int("stone_coal"), 0);
        prefs.set_int("stone_coal", 1);
        EXPECT_EQ(prefs.get_int("stone_coal"), 1);  // the game plays on in memory
    }
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("in use by another program"), std::string::npos) << log.lines[0];
    holder.release();
    EXPECT_EQ(names_in(dir), (std::set<std::string>{"progress.db"}));
    EXPECT_EQ(qs::SqlitePrefs(path).get_int("stone_coal"), 6);
}

// A write the file refuses is kept in memory and stored with the next write that gets through: a
// busy moment loses nothing, and the log says it once each way.
TEST(SqlitePrefs, AWriteTheFileRefusesIsStoredWithTheNextOne) {
    TempDir dir;
    std::string path = dir.file("progress.db");
    LogCapture log;
    {
        qs::SqlitePrefs prefs(path, short_wait);
        prefs.set_int("stone_coal", 1);
        prefs.set_string("axe", "wood_oak");
        Holder holder(path, false);
        prefs.set_int("stone_coal", 2);
        prefs.set_int("stone_iron", 3);
        prefs.delete_all();
        prefs.set_int("stone_gold", 4);
        EXPECT_FALSE(prefs.all_saved());
        holder.release();
        prefs.set_int("stone_coal", 5);
        EXPECT_TRUE(prefs.all_saved());
    }
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("could not write stone_coal: database is locked"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("can be written again"), std::string::npos) << log.lines[1];
    qs::SqlitePrefs reopened(path);
    EXPECT_EQ(reopened.cache().values(),
              (std::map<std::string, qs::MemoryPrefs::Value, std::less<>>{{"stone_coal", 5}, {"stone_gold", 4}}));
}

// What is still unsaved when the store closes is stored then, once the other program lets go.
TEST(SqlitePrefs, ClosingStoresWhatIsStillUnsaved) {
    TempDir dir;
    std::string path = dir.file("progress.db");
    LogCapture log;
    {
        qs::SqlitePrefs prefs(path, short_wait);
        Holder holder(path, false);
        prefs.set_int("stone_coal", 7);
        holder.release();
    }
    EXPECT_EQ(qs::SqlitePrefs(path).get_int("stone_coal"), 7);
}

// A store that may not be written (its permissions say so, whoever runs the game) is read and played,
// and left byte for byte as it was, with no file added beside it.
TEST(SqlitePrefs, AReadOnlyStoreIsReadAndNeverWritten) {
    TempDir dir;
    std::string path = dir.file("progress.db");
    {
        qs::SqlitePrefs prefs(path);
        prefs.set_int("stone_coal", 6);
        prefs.set_string("axe", "wood_oak");
    }
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    const std::string before = file_bytes(path);
    const std::set<std::string> files = names_in(dir);
    LogCapture log;
    {
        qs::SqlitePrefs prefs(path);
        EXPECT_EQ(prefs.access(), qs::SqlitePrefs::Access::ReadOnly);
        EXPECT_EQ(prefs.get_int("stone_coal"), 6);
        EXPECT_EQ(prefs.get_string("axe"), "wood_oak");
        prefs.set_int("stone_coal", 7);
        EXPECT_EQ(prefs.get_int("stone_coal"), 7);
        prefs.delete_all();
    }
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("progress will not be kept"), std::string::npos) << log.lines[0];
    EXPECT_EQ(file_bytes(path), before);
    EXPECT_EQ(names_in(dir), files);
}

// A store path that can hold no store is played without keeping progress, and the log says why in
// words: nothing is thrown and nothing is made there.
TEST(SqlitePrefs, AStorePathThatCannotBeUsedIsPlayedWithoutKeepingAndSaysWhy) {
    struct Case {
        const char* what;
        std::function<std::string(const TempDir&)> make;  // gives the store's path
        const char* said;
    };
    const Case cases[] = {
        {"a folder",
         [](const TempDir& dir) {
             std::filesystem::create_directory(dir.file("progress.db"));
             return dir.file("progress.db");
         },
         "it is a folder"},
        {"a FIFO",
         [](const TempDir& dir) {
             mkfifo(dir.file("progress.db").c_str(), 0644);
             return dir.file("progress.db");
         },
         "it is a FIFO"},
        {"a link to a device",
         [](const TempDir& dir) {
             std::filesystem::create_symlink("/dev/zero", dir.file("progress.db"));
             return dir.file("progress.db");
         },
         "it is a device"},
        {"under a file",
         [](const TempDir& dir) {
             std::ofstream(dir.file("file")) << "x";
             return dir.file("file/progress.db");
         },
         "unable to open"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = c.make(dir);
        const std::set<std::string> files = names_in(dir);
        LogCapture log;
        qs::SqlitePrefs prefs(path);
        EXPECT_EQ(prefs.access(), qs::SqlitePrefs::Access::Unusable) << c.what;
        prefs.set_int("stone_coal", 2);
        EXPECT_EQ(prefs.get_int("stone_coal"), 2) << c.what;  // played on in memory
        ASSERT_EQ(log.lines.size(), 1u) << c.what;
        EXPECT_NE(log.lines[0].find(c.said), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("progress will not be kept"), std::string::npos) << log.lines[0];
        EXPECT_EQ(names_in(dir), files) << c.what;
    }
}

// A prefs table that compiles but whose column types refuse the game's values on every write
// ("datatype mismatch") is damage as much as a broken file: moved aside, said once, a fresh store kept.
TEST(SqlitePrefs, ATableWhoseColumnTypesRefuseTheGamesValuesIsDamage) {
    for (const char* shape : {"CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER) STRICT",
                              "CREATE TABLE prefs (key INTEGER PRIMARY KEY, value)",
                              "CREATE TABLE prefs (key TEXT PRIMARY KEY, value CHECK (value > 0))"}) {
        TempDir dir;
        std::string path = dir.file("progress.db");
        run_sql(path, shape);
        const std::string before = file_bytes(path);
        LogCapture log;
        {
            qs::SqlitePrefs prefs(path);
            prefs.set_string("axe", "wood_oak");
            prefs.set_int("pickaxeMinesToPop", -1);
            EXPECT_TRUE(prefs.all_saved()) << shape;
        }
        ASSERT_EQ(log.lines.size(), 1u) << shape;
        EXPECT_NE(log.lines[0].find("cannot hold the game's values"), std::string::npos) << log.lines[0];
        EXPECT_EQ(file_bytes(path + ".damaged-1"), before) << shape;
        EXPECT_EQ(qs::SqlitePrefs(path).get_int("pickaxeMinesToPop"), -1) << shape;
    }
}

// Counts another program saved as text: digits read as their number, other text reads as the
// default and stays in the file until the game stores a real count over it.
TEST(SqlitePrefs, ACountSavedAsTextReadsAsItsNumberAndOtherTextStaysUntilACountReplacesIt) {
    TempDir dir;
    std::string path = dir.file("progress.db");
    { qs::SqlitePrefs prefs(path); }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "INSERT INTO prefs VALUES ('stone_coal', '12'), ('stone_iron', 'lots')", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    auto saved = [&](const char* key) {
        sqlite3* reader = nullptr;
        sqlite3_open(path.c_str(), &reader);
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(reader, "SELECT quote(value) FROM prefs WHERE key = ?1", -1, &row, nullptr);
        sqlite3_bind_text(row, 1, key, -1, SQLITE_STATIC);
        std::string text = sqlite3_step(row) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(row, 0)) : "";
        sqlite3_finalize(row);
        sqlite3_close(reader);
        return text;
    };
    {
        qs::SqlitePrefs prefs(path);
        EXPECT_EQ(prefs.get_int("stone_coal"), 12);
        prefs.set_int("stone_coal", 13);
        EXPECT_EQ(prefs.get_int("stone_iron"), 0);
        EXPECT_EQ(prefs.get_int("stone_iron"), 0);
    }
    EXPECT_EQ(saved("stone_coal"), "13");
    EXPECT_EQ(saved("stone_iron"), "'lots'");
    { qs::SqlitePrefs(path).set_int("stone_iron", 1); }
    EXPECT_EQ(saved("stone_iron"), "1");
}

// A read-only store whose newest rows are only in its journal (its writer was killed): read through
// the journal, on a private copy, and the file and its journal left byte for byte as they were.
TEST(SqlitePrefs, AReadOnlyStoreIsReadWithItsJournal) {
    TempDir dir;
    TempDir kept;
    std::string path = kept.file("progress.db");
    {
        qs::SqlitePrefs prefs(dir.file("progress.db"));
        prefs.set_int("stone_coal", 108);
        prefs.set_int("stone_coal", 109);
        std::filesystem::copy_file(dir.file("progress.db"), path);
        std::filesystem::copy_file(dir.file("progress.db-wal"), path + "-wal");
    }
    const auto read_only = std::filesystem::perms::owner_read | std::filesystem::perms::group_read;
    std::filesystem::permissions(path, read_only);
    std::filesystem::permissions(path + "-wal", read_only);
    const std::string before = file_bytes(path), journal_before = file_bytes(path + "-wal");
    const std::set<std::string> files = names_in(kept);
    LogCapture log;
    {
        qs::SqlitePrefs prefs(path);
        EXPECT_EQ(prefs.access(), qs::SqlitePrefs::Access::ReadOnly);
        EXPECT_EQ(prefs.get_int("stone_coal"), 109);
    }
    EXPECT_EQ(file_bytes(path), before);
    EXPECT_EQ(file_bytes(path + "-wal"), journal_before);
    EXPECT_EQ(names_in(kept), files);
}

}  // namespace
