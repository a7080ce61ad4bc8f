// The modifier model: the starting block, selecting through the entries, each tool's memory of its
// modifier and threshold across turns, the panel hidden for the tools without one, and a damaged
// saved modifier.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "modifiers/modifier_manager.h"
#include "platform/render/ui.h"
#include "support/scenario.h"
#include "support/scripts.h"

namespace {

const qs::Sprite* counter_picture() {
    return ModifierManager::I()->ModifierUICounter->get<qs::UiImage>()->sprite;
}

// Before its first frame the model selects the starting block with the mob threshold, 3; the 5 set
// on creation never counts.
TEST(ModifierModel, AnEmptyStoreStartsOnCobblestoneWithThreeAndACountOfNothing) {
    Scenario game;
    auto state = game.run("frames 1\ndump").back();
    EXPECT_EQ(state["ActieveBlock"], "stone_cobblestone");
    EXPECT_EQ(state["ActieveHead"], "nothing");
    EXPECT_EQ(state["MinesToPop"], 3);
    EXPECT_EQ(state["texts"]["ModifierCount"], "0");
    ASSERT_NE(counter_picture(), nullptr);
    EXPECT_EQ(counter_picture()->name, "stone_cobblestone");
}

TEST(ModifierModel, EachToolGetsItsOwnChoiceBackWhateverAnotherToolChose) {
    Scenario game;
    game.run("frames 1\npress entry/stone_gold\n" + swipes("right", 1) + "press entry/wood_spruce\n" + swipes("left", 1));
    auto state = game.dump();
    EXPECT_EQ(state["active_tool"], "pickaxe");
    EXPECT_EQ(state["ActieveBlock"], "stone_gold");
    EXPECT_EQ(state["MinesToPop"], 6);
    EXPECT_EQ(counter_picture()->name, "stone_gold");
    EXPECT_EQ(state["prefs"]["pickaxe"], "stone_gold");
    EXPECT_EQ(state["prefs"]["pickaxeMinesToPop"], 6);
    EXPECT_EQ(state["prefs"]["axe"], "wood_spruce");
    EXPECT_EQ(state["prefs"]["axeMinesToPop"], 4);

    game.run(swipes("right", 1));
    EXPECT_EQ(game.dump()["ActieveBlock"], "wood_spruce");
}

TEST(ModifierModel, ATurnAwayAndBackKeepsCobblestoneAndThreeForThePickaxe) {
    Scenario game;
    game.run(swipes("right", 1));
    auto left = game.dump();
    EXPECT_EQ(left["prefs"]["pickaxe"], "stone_cobblestone");
    EXPECT_EQ(left["prefs"]["pickaxeMinesToPop"], 3);
    EXPECT_EQ(left["ActieveBlock"], "wood_oak") << "a tool never saved gets its default";
    EXPECT_EQ(left["MinesToPop"], 3);
    game.run(swipes("left", 1));
    EXPECT_EQ(game.dump()["ActieveBlock"], "stone_cobblestone");
}

TEST(ModifierModel, WithTheSwordInFrontABlockChangesThePictureButNotTheCount) {
    Scenario game;
    game.run("pref int zombie 4\npref int stone_gold 9\n" + swipes("right", 4));
    EXPECT_EQ(game.dump()["texts"]["ModifierCount"], "4");
    ModifierManager::I()->SetModifierUI(blockr::stone_gold, 0);
    EXPECT_EQ(counter_picture()->name, "stone_gold");
    EXPECT_EQ(game.dump()["texts"]["ModifierCount"], "4");
}

TEST(ModifierModel, AZeroThresholdKeepsTheOneInForce) {
    Scenario game;
    game.run("frames 1");
    ModifierManager& modifiers = *ModifierManager::I();
    modifiers.SetModifierUI(blockr::stone_gold, 0);
    EXPECT_EQ(modifiers.MinesToPop(), 3);
    modifiers.SetModifierUI(headr::cow, 0);
    EXPECT_EQ(modifiers.HitsToKill, 3);
    modifiers.SetModifierUI(blockr::stone_gold, -1);
    EXPECT_EQ(modifiers.MinesToPop(), -1);
}

// The panel's own object, whatever the unlock panel does with the controls around it.
TEST(ModifierModel, TheHoeAndFlintAndSteelHideThePanelAndTheNextToolShowsItAgain) {
    Scenario game;
    const qs::SceneObject& panel = *ModifierManager::I()->ModifierUI;
    game.run(swipes("right", 2));
    EXPECT_EQ(game.dump()["active_tool"], "hoe");
    EXPECT_FALSE(panel.active_self());
    game.run(swipes("right", 1));
    EXPECT_FALSE(panel.active_self());
    game.run(swipes("right", 1));
    EXPECT_EQ(game.dump()["active_tool"], "sword");
    EXPECT_TRUE(panel.active_self());
}

// A store changed from outside: the tool takes its default, one log line says so, and the rest of
// the turn's handling goes on (the panel can open, the hoe's panel is hidden).
TEST(ModifierModel, ASavedModifierThatIsNoNameFallsBackToTheToolsDefault) {
    Scenario game;
    auto events = game.run("pref string axe stone_bogus\npref int axeMinesToPop 7\npref string hoe 42\n" +
                           swipes("right", 1));
    auto state = game.dump();
    EXPECT_EQ(state["ActieveBlock"], "wood_oak");
    EXPECT_EQ(state["MinesToPop"], 7);
    EXPECT_TRUE(ModifierManager::I()->canOpenMenu);
    std::vector<nlohmann::json> logs;
    for (const auto& line : only(events, "log"))
        if (line["text"].get<std::string>().find("saved modifier") != std::string::npos) logs.push_back(line);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]["level"], "warning");
    EXPECT_NE(logs[0]["text"].get<std::string>().find("axe"), std::string::npos);
    EXPECT_NE(logs[0]["text"].get<std::string>().find("stone_bogus"), std::string::npos);

    game.run(swipes("right", 1));
    state = game.dump();
    EXPECT_EQ(state["ActieveBlock"], "hoe_grass");
    EXPECT_FALSE(ModifierManager::I()->ModifierUI->active_self());

    game.run("pref string sword cobblestone\n" + swipes("right", 2));
    EXPECT_EQ(game.dump()["ActieveHead"], "zombie") << "a block name is no mob name";
}

TEST(BlockEntry, TheDividerFollowsWhetherTheOriginalGameIsWon) {
    Scenario game;
    game.run("press entry/stone_diamond");
    EXPECT_EQ(game.dump()["ModifierDivider"], 2.5);
    GameManager::I()->WinOriginal = true;
    game.run("press entry/stone_diamond");
    EXPECT_NEAR(game.dump()["ModifierDivider"].get<double>(), 3.33, 1e-6);
}

TEST(BlockEntry, ANewBlockStartsItsCountAfreshWithItsOwnThreshold) {
    Scenario game;
    auto events = game.run(jerks(2) + "press entry/stone_ice\n" + jerks(3));
    EXPECT_EQ(game.dump()["prefs"]["stone_ice"], 1) << "ice takes 2 digs and the break";
    EXPECT_EQ(only(events, "collect").size(), 1u);
    EXPECT_FALSE(game.dump()["prefs"].contains("stone_cobblestone"));
}

// The place tool's swings leave the threshold at -1, so the reset of a new choice collects one unit
// of the block chosen before.
TEST(BlockEntry, AtAThresholdOfMinusOneAChoiceCollectsOneUnitOfThePreviousBlock) {
    Scenario game;
    game.run("frames 1");
    ModifierManager::I()->MinesToPop(-1);
    auto events = game.run("press entry/stone_gold");
    auto collects = only(events, "collect");
    ASSERT_EQ(collects.size(), 1u);
    EXPECT_EQ(collects[0]["key"], "stone_cobblestone");
    auto state = game.dump();
    EXPECT_EQ(state["ActieveBlock"], "stone_gold");
    EXPECT_EQ(state["MinesToPop"], 6);
    EXPECT_EQ(state["texts"]["ModifierCount"], "0");
}

// Cobblestone is in the pickaxe's group and in the place tool's: the press goes to the entry of the
// tool in front, whose threshold differs.
TEST(BlockEntry, ABlockInTwoGroupsIsPressedInTheGroupOfTheToolInFront) {
    Scenario game;
    game.run("frames 1\npress entry/stone_gold\npress entry/stone_cobblestone");
    EXPECT_EQ(game.dump()["MinesToPop"], 3);
    game.run(swipes("left", 2) + "press entry/stone_gold\npress entry/stone_cobblestone");
    auto state = game.dump();
    EXPECT_EQ(state["active_tool"], "place");
    EXPECT_EQ(state["ActieveBlock"], "stone_cobblestone");
    EXPECT_EQ(state["MinesToPop"], 6) << "the place entry keeps the threshold in force";
}

TEST(ModifierModel, TheInterstitialEntryAsksTheAdvertisingBridge) {
    Scenario game;
    ModifierManager::I()->ShwoAdmobNaF();
    auto logs = game.events("log");
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back()["text"], "Showing int");
}

}  // namespace
