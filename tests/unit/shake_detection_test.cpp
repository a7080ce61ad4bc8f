// Shaking to collect, played on the headless runner.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace {

// One-frame jerks to y = -0.5 from a phone lying flat, `gap` frames apart.
std::string jerks(int count, int gap) {
    std::string script = "accel 0 0 -1\nframes 30\n";
    for (int i = 0; i < count; ++i)
        script += "accel 0 -0.5 -1\nframes 1\naccel 0 0 -1\nframes " + std::to_string(gap - 1) + "\n";
    return script;
}

TEST(ShakeToCollect, LyingFlatIsNeverShaken) {
    Scenario game;
    auto events = game.run("accel 0 0 -1\nframes 600");
    EXPECT_TRUE(only(events, "swing").empty());
    EXPECT_EQ(game.dump()["mines"], 0);
}

TEST(ShakeToCollect, SixthSwingCollectsCobblestoneAtTheStartingThreshold) {
    Scenario game;
    auto events = game.run(jerks(6, 7));
    EXPECT_EQ(only(events, "swing").size(), 6u);
    auto collects = only(events, "collect");
    ASSERT_EQ(collects.size(), 1u);
    EXPECT_EQ(collects[0]["key"], "stone_cobblestone");
    EXPECT_EQ(collects[0]["count"], 1);
    EXPECT_EQ(game.dump()["numberOfMines"], 0);
}

}  // namespace
