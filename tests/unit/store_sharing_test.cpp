// The store shared with other processes, through the runner as a player's copies of it would meet
// it: two copies started at once on one store (a good one, and none yet), a copy started while
// another is between two collects, another program holding the file for a while, and a store that
// may not be written. Each copy is a real `quakestone-sim` process; the trials run side by side, many
// at a time, since a copy spends most of a trial waiting for the other to end.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/prefs/sqlite_prefs.h"
#include "support/child_process.h"
#include "support/scripts.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// One runner process on `store`, playing `script`, its events written to `out`.
class RunnerCopy : public ChildProcess {
public:
    RunnerCopy(const std::string& store, const std::string& script, const std::string& out)
        : ChildProcess({QS_SIM_BINARY, "--store", store, "--assets", QS_ASSET_DIR, script}, out), out_(out) {}

    std::vector<nlohmann::json> events() const {
        std::vector<nlohmann::json> events;
        std::ifstream in(out_);
        for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
        return events;
    }

    bool printed_anything() const { return fs::file_size(out_) > 0; }
    // Read while the copy runs: only whole lines count, since the last one may be half written.
    bool printed(const std::string& event) const {
        std::ifstream in(out_);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::istringstream lines(text.substr(0, text.rfind('\n') + 1));
        for (std::string line; std::getline(lines, line);)
            if (nlohmann::json::parse(line)["ev"] == event) return true;
        return false;
    }

private:
    std::string out_;
};

using Counts = std::map<std::string, int>;

// What went wrong in one copy's run, or nothing; the highest count each key's collects printed.
std::string troubles(RunnerCopy& copy, Counts& printed) {
    if (int status = copy.finish(); status != 0) return "it exited with " + std::to_string(status);
    std::string found;
    for (const auto& event : copy.events()) {
        if (event["ev"] == "collect") printed[event["key"]] = std::max(printed[event["key"]], event["count"].get<int>());
        if (event["ev"] == "log" && event["level"] != "info") found += event["text"].get<std::string>() + "; ";
    }
    return found;
}

std::string missing_units(const std::string& store, const Counts& printed) {
    qs::SqlitePrefs prefs(store);
    std::string missing;
    for (const auto& [key, count] : printed)
        if (prefs.get_int(key) < count)
            missing += key + " printed " + std::to_string(count) + ", stored " + std::to_string(prefs.get_int(key)) + "; ";
    return missing;
}

std::vector<std::string> moved_aside(const TempDir& dir) {
    std::vector<std::string> moved;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path))
        if (entry.path().string().find(".damaged") != std::string::npos) moved.push_back(entry.path());
    return moved;
}

// `trials` times two copies started together on a store of their own, `at_once` trials side by side.
void two_copies_at_once(int trials, bool store_exists) {
    constexpr int at_once = 20;
    TempDir dir;
    const std::string script = dir.file("mine.qs");
    std::ofstream(script) << jerks(12);
    int failures = 0;
    for (int first = 0; first < trials; first += at_once) {
        struct Trial {
            std::string store;
            std::vector<std::unique_ptr<RunnerCopy>> copies;
        };
        std::vector<Trial> batch;
        for (int trial = first; trial < std::min(trials, first + at_once); ++trial) {
            std::string folder = dir.file("trial-" + std::to_string(trial));
            fs::create_directories(folder);
            Trial& t = batch.emplace_back(Trial{folder + "/progress.db", {}});
            if (store_exists) qs::SqlitePrefs(t.store).set_int("stone_cobblestone", 6);
            for (int copy = 0; copy < 2; ++copy)
                t.copies.push_back(std::make_unique<RunnerCopy>(t.store, script, folder + "/out-" + std::to_string(copy)));
        }
        for (std::size_t i = 0; i < batch.size(); ++i) {
            Counts printed;
            std::string trouble;
            for (auto& copy : batch[i].copies) trouble += troubles(*copy, printed);
            if (printed.empty()) trouble += "no unit collected; ";
            if (store_exists && printed["stone_cobblestone"] <= 6) trouble += "the 6 units were not read; ";
            trouble += missing_units(batch[i].store, printed);
            if (!trouble.empty() && ++failures <= 5) ADD_FAILURE() << "trial " << first + i << ": " << trouble;
        }
    }
    EXPECT_EQ(moved_aside(dir), std::vector<std::string>{});
    EXPECT_EQ(failures, 0) << "of " << trials << " trials";
}

TEST(StoreSharing, TwoCopiesStartedTogetherOnAGoodStoreKeepEveryUnit) { two_copies_at_once(200, true); }

TEST(StoreSharing, TwoCopiesStartedTogetherOnNoStoreMakeOneBothUse) { two_copies_at_once(50, false); }

// The moment two copies sharing a store would lose a unit at: the second starts just after the first
// collected one, and would play all its collects while the first takes long to its next. The second
// waits for the first to end and counts on from what it kept, so no count is printed twice and the
// store keeps the highest.
TEST(StoreSharing, ACopyStartedBetweenAnothersCollectsCountsOnFromWhatItKept) {
    TempDir dir;
    const std::string store = dir.file("progress.db");
    const std::string slow = dir.file("slow.qs"), quick = dir.file("quick.qs");
    std::ofstream(slow) << jerks(4) << "frames 200000\n" << jerks(4);  // a unit, a long while, a unit
    std::ofstream(quick) << jerks(12);
    qs::SqlitePrefs(store).set_int("stone_cobblestone", 6);

    RunnerCopy first(store, slow, dir.file("first.out"));
    // A bound, not a measure: the first copy's collect is printed once the store holds it.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!first.printed("collect") && first.running() && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(first.printed("collect"));
    RunnerCopy second(store, quick, dir.file("second.out"));

    std::map<int, int> printed;  // how many copies printed each count
    std::string trouble;
    for (RunnerCopy* copy : {&first, &second}) {
        Counts highest;
        trouble += troubles(*copy, highest);
        for (const auto& event : copy->events())
            if (event["ev"] == "collect") ++printed[event["count"].get<int>()];
    }
    EXPECT_EQ(trouble, "");
    ASSERT_FALSE(printed.empty());
    for (auto [count, copies] : printed) EXPECT_EQ(copies, 1) << "the count " << count << " was collected twice";
    EXPECT_EQ(qs::SqlitePrefs(store).get_int("stone_cobblestone"), printed.rbegin()->first);
}

// Another program holds the file, locking every reader out, for longer than a start takes: the game
// waits for it (printing nothing meanwhile), then plays on and keeps its store.
TEST(StoreSharing, AStoreHeldForAWhileIsWaitedForAndKept) {
    TempDir dir;
    const std::string store = dir.file("progress.db");
    const std::string script = dir.file("mine.qs");
    std::ofstream(script) << jerks(12);
    qs::SqlitePrefs(store).set_int("stone_cobblestone", 6);

    sqlite3* holder = nullptr;
    sqlite3_open(store.c_str(), &holder);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; INSERT INTO prefs VALUES ('held', 1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    RunnerCopy copy(store, script, dir.file("out"));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the hold itself: what the game must sit out
    EXPECT_FALSE(copy.printed_anything()) << "the game did not wait for the store";
    EXPECT_EQ(sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(holder);

    Counts printed;
    EXPECT_EQ(troubles(copy, printed), "");
    EXPECT_GT(printed["stone_cobblestone"], 6);
    EXPECT_EQ(missing_units(store, printed), "");
    EXPECT_EQ(qs::SqlitePrefs(store).get_int("held"), 1);
    EXPECT_EQ(moved_aside(dir), std::vector<std::string>{});
}

// A store that may not be written: the game plays, says that progress will not be kept, and leaves
// the file byte for byte as it was.
TEST(StoreSharing, AReadOnlyStoreIsPlayedAndLeftAsItWas) {
    TempDir dir;
    const std::string store = dir.file("progress.db");
    const std::string script = dir.file("mine.qs");
    std::ofstream(script) << jerks(12);
    qs::SqlitePrefs(store).set_int("stone_cobblestone", 6);
    fs::permissions(store, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    auto bytes = [&store] {
        std::ifstream in(store, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string before = bytes();

    RunnerCopy copy(store, script, dir.file("out"));
    EXPECT_EQ(copy.finish(), 0);
    int collects = 0;
    std::string said;
    for (const auto& event : copy.events()) {
        if (event["ev"] == "collect") {
            ++collects;
            EXPECT_GT(event["count"].get<int>(), 6);
        }
        if (event["ev"] == "log" && event["level"] == "warning") said += event["text"].get<std::string>();
    }
    EXPECT_GT(collects, 0);
    EXPECT_NE(said.find("progress will not be kept"), std::string::npos) << said;
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(moved_aside(dir), std::vector<std::string>{});
}

}  // namespace
