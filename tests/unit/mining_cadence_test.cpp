// From shakes to swings to collected units: the cadence, the tools that swing differently, the
// collect rule and the count that is kept.
#include <gtest/gtest.h>

#include <limits>

#include "core/game_manager.h"
#include "modifiers/modifier_manager.h"
#include "support/scenario.h"
#include "support/scripts.h"
#include "support/temp_dir.h"

namespace {

TEST(MiningCadence, SwingsAreAtLeastSevenFramesApartAndShakesBetweenOnlyCount) {
    Scenario game;
    // Held at y = -0.5 the phone reads as shaken on every frame.
    auto events = game.run(std::string("accel 0 0 -1\n") + past_cover + "accel 0 -0.5 -1\nframes 15");
    auto swings = only(events, "swing");
    ASSERT_EQ(swings.size(), 3u);
    EXPECT_EQ(swings[1]["frame"].get<int>() - swings[0]["frame"].get<int>(), 7);
    EXPECT_EQ(swings[2]["frame"].get<int>() - swings[1]["frame"].get<int>(), 7);
    EXPECT_EQ(game.dump()["mines"], 15);
}

// The starting block's threshold is 3 from before the first frame on.
TEST(MiningCadence, TheFourthSwingCollectsCobblestoneAndTheCounterStartsAgain) {
    Scenario game;
    auto events = game.run(jerks(4));
    EXPECT_EQ(only(events, "swing").size(), 4u);
    auto collects = only(events, "collect");
    ASSERT_EQ(collects.size(), 1u);
    EXPECT_EQ(collects[0]["key"], "stone_cobblestone");
    EXPECT_EQ(collects[0]["count"], 1);
    auto state = game.dump();
    EXPECT_EQ(state["numberOfMines"], 0);
    EXPECT_EQ(state["texts"]["ModifierCount"], "1");
}

TEST(MiningCadence, AShakingPlayerSwingsOnEveryJerkTheCadenceAllows) {
    Scenario game;
    auto events = game.run(std::string("accel 0 0 -1\n") + past_cover + "shake 12 12\nshake 6 2");
    // Twelve frames apart every jerk swings, the breaking ones' longer sounds included; two apart
    // only every fourth does, seven frames being the least between swings.
    EXPECT_EQ(only(events, "swing").size(), 12u + 2u);
}

TEST(MiningCadence, TheBowNeverSwingsOnAShake) {
    Scenario game;
    game.run("pref int bowunlocked 1\nframes 1");  // a bow that may be used, in front once the game has started
    GameManager::I()->ActiveTool = toolr::bow;
    auto events = game.run(jerks(3));
    EXPECT_TRUE(only(events, "swing").empty());
    EXPECT_EQ(game.dump()["mines"], 3);
}

TEST(MiningCadence, ThePlaceToolSpendsAUnitPerSwingAndNeverGoesBelowZero) {
    Scenario game;
    game.run("pref int stone_cobblestone 2\npref int placeunlocked 1\nframes 1");
    GameManager::I()->ActiveTool = toolr::place;
    auto events = game.run(jerks(3));
    EXPECT_EQ(only(events, "swing").size(), 3u);
    auto state = game.dump();
    EXPECT_EQ(state["prefs"]["stone_cobblestone"], 0);
    EXPECT_EQ(state["numberOfMines"], 0);
    EXPECT_EQ(state["texts"]["ModifierCount"], "0");
}

TEST(MiningCadence, TapToMineReplacesShakesAndKeepsTheCadence) {
    Scenario game;
    game.run(std::string(past_cover) + "press click_mining_toggle");
    EXPECT_TRUE(only(game.run(jerks(2)), "swing").empty());
    EXPECT_EQ(only(game.run("press click_mine"), "swing").size(), 1u);
    // Six frames on the timer reads 0.12, which is not enough; seven is.
    EXPECT_TRUE(only(game.run("frames 6\npress click_mine"), "swing").empty());
    EXPECT_EQ(only(game.run("frames 1\npress click_mine"), "swing").size(), 1u);
}

TEST(MiningCadence, ACountAtTheLargestIntegerStaysThere) {
    Scenario game;
    game.run("pref int stone_cobblestone 2147483647");
    auto events = game.run(jerks(6));
    EXPECT_TRUE(only(events, "collect").empty());
    EXPECT_EQ(game.dump()["prefs"]["stone_cobblestone"], std::numeric_limits<int>::max());
}

TEST(MiningCadence, ARestartOnTheSameStoreKeepsTheCount) {
    TempDir dir;
    RunnerOptions options;
    options.store_path = dir.file("progress.db");
    {
        Scenario game(options);
        game.run(jerks(6) + "restart");
        EXPECT_EQ(game.dump()["prefs"]["stone_cobblestone"], 1);
    }
    Scenario again(options);
    EXPECT_EQ(again.dump()["prefs"]["stone_cobblestone"], 1);
}

// The collect rule, on the mine counter directly.
struct CollectCase {
    const char* what;
    toolr tool;
    headr head;
    int mines_to_pop;
    int hits_to_kill;
    int collected_on_write;  // the write that collects, counting from 1; 0 for none in five
    const char* key;
};

class CollectRule : public ::testing::TestWithParam<CollectCase> {};

TEST_P(CollectRule, CollectsOnTheWriteThatPassesTheThreshold) {
    Scenario game;
    const CollectCase& c = GetParam();
    GameManager& manager = *GameManager::I();
    ModifierManager& modifiers = *ModifierManager::I();
    manager.ActiveTool = c.tool;
    modifiers.ActieveHead = c.head;
    modifiers.MinesToPop(c.mines_to_pop);
    modifiers.HitsToKill = c.hits_to_kill;
    int collected_on = 0;
    for (int write = 1; write <= 5 && !collected_on; ++write) {
        manager.BlockData.NumberOfMines(manager.BlockData.numberOfMines + 1);
        if (manager.BlockData.numberOfMines == 0) collected_on = write;
    }
    EXPECT_EQ(collected_on, c.collected_on_write);
    if (c.collected_on_write) {
        EXPECT_EQ(game.dump()["prefs"][c.key], 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, CollectRule,
    ::testing::Values(CollectCase{"BlockOfThree", toolr::pickaxe, headr::nothing, 3, 99, 4, "stone_cobblestone"},
                      CollectCase{"MobCountsOnlyHits", toolr::sword, headr::zombie, 0, 2, 3, "zombie"},
                      CollectCase{"MobIgnoresALargeBlockThreshold", toolr::sword, headr::zombie, 99, 1, 2, "zombie"},
                      CollectCase{"BlockToolCountsTheBlockEvenOnAMob", toolr::pickaxe, headr::zombie, 0, 1, 2,
                                  "stone_cobblestone"},
                      CollectCase{"MinusOneCollectsEveryWrite", toolr::pickaxe, headr::nothing, -1, 99, 1,
                                  "stone_cobblestone"},
                      CollectCase{"NotWithinFive", toolr::pickaxe, headr::nothing, 5, 99, 0, ""}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
