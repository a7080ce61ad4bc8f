// The store survives the runner being killed: a hundred runs of `quakestone-sim --store PATH` mining
// from a script on standard input, each killed with SIGKILL at a random moment (after a random number
// of collected units, plus a random fraction of a millisecond or three, so kills land inside writes
// too). Every restart must open the store cleanly, and every count a `collect` event printed before
// a kill must be in the store afterwards; no count ever goes backwards. The random source is seeded,
// so a failure repeats; the run and its moment are in the failure message.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/scripts.h"
#include "support/temp_dir.h"

namespace {

using Counts = std::map<std::string, int>;

// One runner process on the store, its standard input the script file, its output read line by line.
class RunnerProcess {
public:
    RunnerProcess(const std::string& store, const std::string& script) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ == 0) {
            int in = open(script.c_str(), O_RDONLY);
            int null = open("/dev/null", O_WRONLY);
            dup2(in, 0);
            dup2(out[1], 1);
            dup2(null, 2);
            execl(QS_SIM_BINARY, QS_SIM_BINARY, "--store", store.c_str(), "--assets", QS_ASSET_DIR, nullptr);
            _exit(127);
        }
        close(out[1]);
        out_ = out[0];
    }
    ~RunnerProcess() {
        kill_now();
        close(out_);
    }

    // The next whole line of output, or none once the process has ended and everything is read.
    std::optional<nlohmann::json> next_event() {
        for (;;) {
            if (std::size_t end = pending_.find('\n'); end != std::string::npos) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                return nlohmann::json::parse(line);
            }
            char buffer[4096];
            ssize_t got = read(out_, buffer, sizeof buffer);
            if (got <= 0) return std::nullopt;  // a partial last line was cut by the kill: not printed
            pending_.append(buffer, std::size_t(got));
        }
    }

    void kill_now() {
        if (pid_ <= 0) return;  // already ended (and kill(-1) would reach every process)
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string pending_;
};

Counts counts_in(const nlohmann::json& state) {
    Counts counts;
    for (const auto& [key, value] : state["prefs"].items())
        if (value.is_number_integer()) counts[key] = value.get<int>();
    return counts;
}

// Every count of `before` is in `after`, at least as high.
void expect_kept(const Counts& before, const Counts& after, const std::string& when) {
    for (const auto& [key, count] : before) {
        auto found = after.find(key);
        EXPECT_TRUE(found != after.end() && found->second >= count)
            << when << ": " << key << " was " << count << ", the store now has "
            << (found == after.end() ? "nothing" : std::to_string(found->second));
    }
}

TEST(CrashSafety, AKilledRunnerLosesNoCollectedUnitAndReopensCleanly) {
    constexpr int runs = 100;
    constexpr unsigned seed = 12;
    TempDir dir;
    const std::string store = dir.file("progress.db");
    const std::string script = dir.file("mine.qs");
    const std::string nothing = dir.file("nothing.qs");
    std::ofstream(script) << "dump\n" << jerks(3000);
    std::ofstream(nothing) << "";

    std::mt19937 random(seed);
    std::uniform_int_distribution<int> collects_before_kill(0, 30);
    std::uniform_int_distribution<int> extra_microseconds(0, 3000);
    Counts printed;  // the highest count each key's collect events printed, over every run so far
    Counts stored;   // what the last restart found in the store
    int killed_after_writes = 0;
    for (int run = 0; run <= runs; ++run) {
        const bool last = run == runs;  // the last run only opens the store and reports it
        const int kill_after = collects_before_kill(random);
        const int extra = extra_microseconds(random);
        const std::string when = "run " + std::to_string(run) + " (seed " + std::to_string(seed) + ", kill after " +
                                 std::to_string(kill_after) + " collects + " + std::to_string(extra) + " us)";
        RunnerProcess runner(store, last ? nothing : script);

        int collects = 0;
        bool opened = false;
        while (auto event = runner.next_event()) {
            const std::string ev = (*event)["ev"];
            if (ev == "log") {
                EXPECT_NE((*event)["level"], "error") << when << ": " << event->dump();
            }
            if (ev == "state" && !opened) {
                opened = true;
                Counts now = counts_in(*event);
                expect_kept(printed, now, when);
                expect_kept(stored, now, when);
                stored = now;
            }
            if (ev == "collect") {
                int& highest = printed[(*event)["key"]];
                highest = std::max(highest, (*event)["count"].get<int>());
                if (++collects == kill_after + 1) {
                    std::this_thread::sleep_for(std::chrono::microseconds(extra));
                    runner.kill_now();
                    ++killed_after_writes;
                }
            }
        }
        if (last) {
            EXPECT_TRUE(opened) << "the store did not open after the last kill";
        }
        if (::testing::Test::HasFailure()) break;
    }
    std::cout << "crash safety: " << runs << " runs killed, " << killed_after_writes << " among the writes; "
              << printed["stone_cobblestone"] << " units collected and kept\n";
    EXPECT_GT(killed_after_writes, runs / 2) << "too few kills landed among the writes to test anything";
    EXPECT_GT(printed["stone_cobblestone"], runs);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
        EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
}

}  // namespace
