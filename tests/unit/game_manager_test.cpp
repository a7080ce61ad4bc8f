// The game manager's start-up, its hints and its store operations, and the modifier record's counts.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/enums.h"
#include "modifiers/modifier_manager.h"
#include "support/scenario.h"
#include "support/scripts.h"

namespace {

// Each test plays a short script in a game of its own, then looks at a dump of the active objects,
// the stored preferences and the modifier record, or calls the managers directly. The store
// outlives a restart while start-up runs again, so a test can write a key, restart and see how the
// next start takes it. Runs on one Scenario continue from each other, in time as well as in state.
// The managers are fetched through their I() only once a Scenario exists.
TEST(GameManagerStart, TheFirstRunTutorialShowsOnce) {
    Scenario game;
    auto first = game.dump();
    EXPECT_EQ(first["active"]["Tutorial"], true);
    EXPECT_EQ(first["prefs"]["Tutorial"], 1);
    game.run("restart");
    EXPECT_EQ(game.dump()["active"]["Tutorial"], false);
}

TEST(GameManagerStart, TheWonButtonShowsExactlyWhenWonIsOne) {
    Scenario game;
    EXPECT_EQ(game.run("frames 1\ndump").back()["active"]["WonButton"], false);
    // The key has to be written before the restart, as start-up decides on the button. The value 2
    // in the next step shows that the check is for exactly 1 and not for anything but zero.
    EXPECT_EQ(game.run("pref int Won 1\nrestart\nframes 1\ndump").back()["active"]["WonButton"], true);
    EXPECT_EQ(game.run("pref int Won 2\nrestart\nframes 1\ndump").back()["active"]["WonButton"], false);
}

TEST(GameManagerStart, RecordStartsWithTheBlockThresholdOfFiveOnCobblestone) {
    Scenario game;
    auto state = game.dump();
    EXPECT_EQ(state["ActieveBlock"], "stone_cobblestone");
    EXPECT_EQ(state["ActieveHead"], "nothing");
    EXPECT_EQ(state["MinesToPop"], 5);
    EXPECT_EQ(state["HitsToKill"], 3);
    EXPECT_EQ(state["ModifierDivider"], 3.0);
    EXPECT_EQ(state["active_tool"], "pickaxe");
}

TEST(SettingsHint, ShowsAfterNineSecondsOnlyWhenThePlayerHardlyShook) {
    Scenario idle;
    EXPECT_EQ(idle.run("wait 8.9\ndump").back()["active"]["SettingsTut"], false);
    // Game time carries on from the run before: 8.9 + 0.2 = 9.1 seconds, just past the nine.
    EXPECT_EQ(idle.run("wait 0.2\ndump").back()["active"]["SettingsTut"], true);

    Scenario shaker;
    // The nine seconds come on top of the time the jerks take, so the hint is missing because of
    // the three jerks and not because it is too early.
    EXPECT_EQ(shaker.run(jerks(3) + "wait 9\ndump").back()["active"]["SettingsTut"], false);
}

TEST(GameManagerStore, ResetDeletesEveryKeyAndExitAsksToQuit) {
    Scenario game;
    // The store now holds keys written by the game, such as the Tutorial mark of the first start,
    // beside one set by the script. The reset has to remove both sorts.
    game.run(jerks(6) + "pref string axe wood_oak");
    GameManager::I()->ResetPP();
    EXPECT_TRUE(game.dump()["prefs"].empty());
    GameManager::I()->ExitApp();
    EXPECT_EQ(game.events("quit").size(), 1u);
}

TEST(ModifierCounts, TheCurrentKeyFollowsTheToolAndNothingIsAKeyToo) {
    Scenario game;
    GameManager& manager = *GameManager::I();
    ModifierManager& modifiers = *ModifierManager::I();
    // With the sword the count goes to the current head, with the shovel to the current block. The
    // block is changed to nothing before it is first counted, which is why the cobblestone of the
    // start never gets a key.
    modifiers.ActieveHead = headr::creper;
    manager.ActiveTool = toolr::sword;
    modifiers.IncrementModifierCount();
    manager.ActiveTool = toolr::shovel;
    modifiers.ActieveBlock = blockr::nothing;
    modifiers.IncrementModifierCount();
    auto prefs = game.dump()["prefs"];
    EXPECT_EQ(prefs["creper"], 1);
    EXPECT_EQ(prefs["nothing"], 1);
    EXPECT_FALSE(prefs.contains("stone_cobblestone"));
}

TEST(ModifierCounts, DecrementStopsAtZeroAndLeavesAZeroUnwritten) {
    Scenario game;
    ModifierManager& modifiers = *ModifierManager::I();
    // A missing count is taken as zero, and lowering it must not create the key.
    modifiers.DecrementModifierCount();
    EXPECT_FALSE(game.dump()["prefs"].contains("stone_cobblestone"));
    game.run("pref int stone_cobblestone 1");
    modifiers.DecrementModifierCount();
    modifiers.DecrementModifierCount();
    EXPECT_EQ(game.dump()["prefs"]["stone_cobblestone"], 0);
    // Only a count above zero is lowered. A negative one stays as it is and is not raised to zero:
    // -3 remains -3.
    game.run("pref int stone_cobblestone -3");
    modifiers.DecrementModifierCount();
    EXPECT_EQ(game.dump()["prefs"]["stone_cobblestone"], -3);
}

TEST(ModifierCounts, ResetAllZeroesEveryBlockAndMobAndKeepsTheRest) {
    Scenario game;
    // Only one block and one mob have a count beforehand. The reset still writes a 0 for every
    // other name, so the keys exist afterwards even for what was never collected.
    game.run("pref int stone_gold 4\npref int zombie 2\npref string axe wood_oak\npref int axeunlocked 1");
    ModifierManager::I()->ResetAllModifiers();
    auto prefs = game.dump()["prefs"];
    for (auto name : EnumNames<blockr>::names) EXPECT_EQ(prefs[std::string(name)], 0) << name;
    for (auto name : EnumNames<headr>::names) EXPECT_EQ(prefs[std::string(name)], 0) << name;
    EXPECT_EQ(prefs.size(), 24u + 17u + 3u);  // "nothing" is one key for both; the others and Tutorial
    EXPECT_EQ(prefs["axe"], "wood_oak");
    EXPECT_EQ(prefs["axeunlocked"], 1);
}

}  // namespace
