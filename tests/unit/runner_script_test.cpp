// The runner's script: what it understands, and that a line it cannot run never stops the run.
#include <gtest/gtest.h>

#include "script.h"
#include "support/scenario.h"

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
                   Case{"shake 10 8", true}, Case{"shake 10", false}, Case{"shake 10 0", false}})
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

TEST(RunnerEvents, EveryLineCarriesFrameTimeAndName) {
    Scenario game;
    auto state = game.run("dt 0.5\nframes 3\ndump").back();
    EXPECT_EQ(state["frame"], 3);
    EXPECT_EQ(state["t"], 1.5);
    EXPECT_EQ(state["ev"], "state");
}

}  // namespace
