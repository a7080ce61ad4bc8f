// The runner's script: what it understands, and that a line it cannot run never stops the run.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "script.h"
#include "support/scenario.h"
#include "support/scripts.h"
#include "support/temp_dir.h"

namespace {

TEST(ScriptLines, CommentsAndBlankLinesAreNothing) {
    for (const char* line : {"", "   ", "# a comment", "\t# indented comment", "\r"})
        EXPECT_TRUE(parse_script_line(line).command.name.empty()) << line;
    ParsedLine frames = parse_script_line("frames 12   # twelve");
    EXPECT_EQ(frames.command.name, "frames");
    EXPECT_EQ(frames.command.numbers, std::vector<double>{12});
}

TEST(ScriptLines, NumbersAreCheckedPerCommand) {
    struct Case {
        const char* line;
        bool understood;
    };
    for (Case c : {Case{"dt 0.02", true}, Case{"dt 0", false}, Case{"dt -1", false}, Case{"dt nan", false},
                   Case{"frames 3.5", false}, Case{"frames -1", false}, Case{"frames", false},
                   Case{"frames 1 2", false}, Case{"wait 1.5", true}, Case{"wait inf", false},
                   Case{"accel 0 -1 0", true}, Case{"accel 0 nan 0", true}, Case{"accel 0 0", false},
                   Case{"accel 0 x 0", false}, Case{"seed 42", true}, Case{"seed 1e12", false},
                   Case{"shake 10 8", true}, Case{"shake 10", false}, Case{"shake 10 0", false},
                   Case{"dt 1", true}, Case{"dt 1.5", false}, Case{"dt 1e39", false},
                   Case{"frames 10000000", true}, Case{"frames 10000001", false}, Case{"frames 999999999", false},
                   Case{"shake 1000 10000", true}, Case{"shake 1000 10001", false},
                   Case{"shake 1000000000 1000000000", false}})
        EXPECT_EQ(parse_script_line(c.line).error.empty(), c.understood) << c.line;
}

TEST(RunnerErrors, EachBadLineIsAnErrorEventAndTheRunGoesOn) {
    Scenario game;
    auto events = game.run(
        "jump\nframes many\npress no_such_control\npref int stone_coal lots\npref float x 1\n"
        "set gravity 2\nswipe sideways\nframes 2");
    auto errors = only(events, "error");
    ASSERT_EQ(errors.size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(errors[i]["line"], i + 1);
    EXPECT_EQ(errors[0]["text"], "unknown command jump");
    EXPECT_EQ(errors[2]["text"], "no control named no_such_control");
    EXPECT_EQ(game.dump()["frame"], 2);
}

// A line that would keep the runner busy for minutes is answered at once, and the game plays on as if
// it had never been there.
TEST(RunnerErrors, LinesThatWouldRunTooLongAreRefusedAtOnceAndMiningGoesOn) {
    auto collected = [](const std::vector<nlohmann::json>& events) {
        std::vector<std::pair<std::string, int>> units;
        for (const auto& collect : only(events, "collect")) units.emplace_back(collect["key"], collect["count"]);
        return units;
    };
    std::vector<std::pair<std::string, int>> mined_fresh;
    {
        Scenario fresh;  // one scene at a time: the managers are the scene's singletons
        mined_fresh = collected(fresh.run(jerks(12)));
    }
    ASSERT_FALSE(mined_fresh.empty());

    Scenario game;
    auto refused = only(game.run("dt 1e39\nframes 999999999\nwait 1666666\nshake 1000000000 1000000000"), "error");
    ASSERT_EQ(refused.size(), 4u);
    EXPECT_NE(refused[0]["text"].get<std::string>().find("at most 1 second"), std::string::npos) << refused[0];
    for (int i = 1; i < 4; ++i)
        EXPECT_NE(refused[i]["text"].get<std::string>().find("10000000 frames"), std::string::npos) << refused[i];
    EXPECT_EQ(game.dump()["frame"], 0);
    EXPECT_EQ(collected(game.run(jerks(12))), mined_fresh);
}

// An error quotes a short piece of its line, so a huge line costs no huge output; a piece never ends
// inside a character.
TEST(RunnerErrors, AnErrorQuotesOnlyTheStartOfAHugeLine) {
    std::string accents;
    for (int i = 0; i < 300; ++i) accents += "\xc3\xa9";
    for (const std::string& line : {"press " + std::string(10'000'000, 'x'), "frames " + std::string(1'000'000, '9'),
                                    std::string(2'000'000, 'z'), "press " + accents}) {
        Scenario game;
        auto errors = only(game.run(line), "error");
        ASSERT_EQ(errors.size(), 1u);
        std::string text = errors[0]["text"];
        EXPECT_LT(text.size(), 500u) << text;
        EXPECT_EQ(text.find("\xef\xbf\xbd"), std::string::npos) << "a character cut in half: " << text;
    }
}

// A line of any length costs at most max_line_bytes of memory: the rest is skipped, and the line is
// refused by its start.
TEST(ScriptLines, ReadingKeepsAtMostTheLongestLine) {
    const std::string longest(max_line_bytes, 'x');
    struct Case {
        std::string text;
        std::vector<std::pair<std::string, bool>> lines;  // each line kept, and whether it was cut
    };
    for (const Case& c : {Case{"", {}}, Case{"\n", {{"", false}}}, Case{"a\nb", {{"a", false}, {"b", false}}},
                          Case{longest + "\nnext\n", {{longest, false}, {"next", false}}},
                          Case{longest + "yz\nnext", {{longest, true}, {"next", false}}}}) {
        std::istringstream in(c.text);
        std::vector<std::pair<std::string, bool>> read;
        std::string line;
        for (bool cut = false; read_script_line(in, line, cut);) read.emplace_back(line, cut);
        EXPECT_EQ(read, c.lines) << c.text.substr(0, 20);
    }
}

TEST(RunnerErrors, ALineTooLongIsRefusedByItsStartAndTheRunGoesOn) {
    Scenario game;
    auto events = game.run("press " + std::string(3 * max_line_bytes, 'x') + "\nframes 2");
    auto errors = only(events, "error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]["line"], 1);
    std::string text = errors[0]["text"];
    EXPECT_EQ(text.rfind("a line is at most 65536 bytes long (in: press xxx", 0), 0u) << text.substr(0, 100);
    EXPECT_LT(text.size(), 300u);
    EXPECT_EQ(game.dump()["frame"], 2);
}

TEST(RunnerEvents, EveryLineCarriesFrameTimeAndName) {
    Scenario game;
    auto state = game.run("dt 0.5\nframes 3\ndump").back();
    EXPECT_EQ(state["frame"], 3);
    EXPECT_EQ(state["t"], 1.5);
    EXPECT_EQ(state["ev"], "state");
}

// What opening the store logs comes before the scene exists, and says so by its frame 0.
TEST(RunnerEvents, WhatOpeningTheStoreLogsComesAtFrameZero) {
    TempDir dir;
    RunnerOptions options;
    options.store_path = dir.file("progress.db");
    std::ofstream(options.store_path) << std::string(600, 'd');
    Scenario game(options);
    auto logs = game.events("log");
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs[0]["frame"], 0);
    EXPECT_EQ(logs[0]["t"], 0.0);
    EXPECT_NE(logs[0]["text"].get<std::string>().find("moved it to"), std::string::npos) << logs[0];
}

// A store path that can hold no store: the runner plays on and mines without keeping, and says why.
TEST(RunnerEvents, AStorePathThatCannotBeUsedIsPlayedAndSaidInWords) {
    TempDir dir;
    RunnerOptions options;
    options.store_path = dir.file("progress.db");
    std::filesystem::create_directory(options.store_path);
    Scenario game(options);
    EXPECT_FALSE(only(game.run(jerks(12)), "collect").empty());
    auto logs = texts_of(game.events(), "log", "text");
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs[0].find("cannot be used (it is a folder)"), std::string::npos) << logs[0];
}

// Counts another program saved wrong: one below 0 is played as 0 and one that is no number as the
// default, each said once, and mining counts on from 0.
TEST(RunnerEvents, ACountBelowZeroOrNotANumberReadsAsZeroAndIsSaidOnce) {
    for (const char* saved : {"pref int stone_cobblestone -3", "pref string stone_cobblestone lots"}) {
        Scenario game;
        game.run(saved);
        auto collects = only(game.run(jerks(12)), "collect");
        ASSERT_FALSE(collects.empty()) << saved;
        EXPECT_EQ(collects[0]["count"], 1) << saved;
        auto logs = texts_of(game.events(), "log", "text");
        EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                                [](const std::string& text) {
                                    return text.find("below 0; it reads as 0") != std::string::npos ||
                                           text.find("is not a count") != std::string::npos;
                                }),
                  1)
            << saved;
    }
}

// A store in a folder this user may not search: the runner, run as a user without rights there
// (root would pass any folder), plays on and says why instead of failing on the path.
TEST(RunnerEvents, AStoreInAFolderThatCannotBeSearchedIsPlayedAndSaidInWords) {
    if (geteuid() != 0) GTEST_SKIP() << "needs to start the runner as another user";
    TempDir dir;
    std::filesystem::create_directory(dir.file("locked"));
    std::filesystem::permissions(dir.file("locked"), std::filesystem::perms::owner_all);
    std::ofstream(dir.file("mine.qs")) << jerks(12);
    std::filesystem::permissions(dir.path, std::filesystem::perms::all);  // the output is written here
    const std::string out = dir.file("out.jsonl");
    pid_t child = fork();
    if (child == 0) {
        int file = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (file < 0 || dup2(file, 1) < 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(126);
        execl(QS_SIM_BINARY, QS_SIM_BINARY, "--store", dir.file("locked/progress.db").c_str(), "--assets", QS_ASSET_DIR,
              dir.file("mine.qs").c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream lines(out);
    bool said = false, collected = false;
    for (std::string line; std::getline(lines, line);) {
        said = said || line.find("cannot be used (it cannot be reached: Permission denied)") != std::string::npos;
        collected = collected || line.find("\"ev\":\"collect\"") != std::string::npos;
    }
    EXPECT_TRUE(said);
    EXPECT_TRUE(collected);
}

}  // namespace

// `pictures` lists the picture files the frame draws, by their paths in the asset folder: the first
// screen's tool and block, and the picker's blocks once it is open (the web build splits its first
// download by this list).
TEST(RunnerEvents, PicturesListsTheFilesTheFrameDraws) {
    Scenario game;
    auto drawn = [&game] {
        auto lines = only(game.run("pictures"), "pictures");
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? std::set<std::string>{} : lines[0]["files"].get<std::set<std::string>>();
    };
    game.run("frames 2");
    std::set<std::string> first = drawn();
    EXPECT_TRUE(first.contains("Initial/Tools/pickaxe.png"));
    EXPECT_TRUE(first.contains("blocks/stone_cobblestone.png"));
    EXPECT_FALSE(first.contains("blocks/stone_diamond.png"));
    game.run("press modifier_button\nwait 1");
    EXPECT_TRUE(drawn().contains("blocks/stone_diamond.png"));
}
