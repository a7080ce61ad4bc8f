// The sword at a mob head: hit sounds on Dig until the killing swing, whose death sound plays on Pop
// and whose unit is counted for the mob; mobs without a death sound die with a hit sound.
#include <gtest/gtest.h>

#include "modifiers/modifier_manager.h"
#include "support/scenario.h"
#include "support/scripts.h"

namespace {

// The sword is locked on a fresh store; these start with what unlocks it collected.
const std::string sword_in_front =
    "pref int flintsteel 5\npref int stone_coal 10\npref int wood_oak 10\n" + swipes("right", 4);

bool starts_with(const nlohmann::json& clip, const std::string& prefix) {
    return clip.get<std::string>().rfind(prefix, 0) == 0;
}

TEST(MobHeads, TheSwordHitsThenKillsWithTheDeathSoundAndCountsTheMob) {
    Scenario game;
    game.run(sword_in_front + "press entry/sheep");
    auto state = game.dump();
    EXPECT_EQ(state["active_tool"], "sword");
    EXPECT_TRUE(state["canMine"]);
    EXPECT_EQ(state["ActieveHead"], "sheep");
    EXPECT_EQ(state["HitsToKill"], 3);
    // Far enough apart that each sound has its own channel free.
    auto events = game.run(jerks(4, 60));
    auto sounds = only(events, "sound");
    ASSERT_EQ(sounds.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(starts_with(sounds[i]["clip"], "sounds/hit/sheep_")) << sounds[i]["clip"];
        EXPECT_EQ(sounds[i]["channel"], "Dig");
    }
    EXPECT_TRUE(starts_with(sounds[3]["clip"], "sounds/death/sheep_")) << sounds[3]["clip"];
    EXPECT_EQ(sounds[3]["channel"], "Pop");
    auto collects = only(events, "collect");
    ASSERT_EQ(collects.size(), 1u);
    EXPECT_EQ(collects[0]["key"], "sheep");
    EXPECT_EQ(sounds[3]["frame"], collects[0]["frame"]);
    EXPECT_EQ(game.dump()["texts"]["ModifierCount"], "1");
}

TEST(MobHeads, SteveHasNoDeathSoundAndDiesWithAHitSound) {
    Scenario game;
    game.run(sword_in_front + "press entry/steve");
    int hits = game.dump()["HitsToKill"];
    auto events = game.run(jerks(hits + 1, 60));
    auto sounds = only(events, "sound");
    ASSERT_EQ(sounds.size(), std::size_t(hits + 1));
    EXPECT_TRUE(starts_with(sounds.back()["clip"], "sounds/hit/steve_")) << sounds.back()["clip"];
    EXPECT_EQ(sounds.back()["channel"], "Dig");
    auto collects = only(events, "collect");
    ASSERT_EQ(collects.size(), 1u);
    EXPECT_EQ(collects[0]["key"], "steve");
}

TEST(MobHeads, WithoutAMobTheSwordIsSilentAndOtherToolsNeverHit) {
    Scenario game;
    game.run(sword_in_front);
    ModifierManager::I()->ActieveHead = headr::nothing;
    EXPECT_TRUE(only(game.run(jerks(2)), "sound").empty());

    Scenario pickaxe;
    pickaxe.run("frames 1");
    ModifierManager::I()->ActieveHead = headr::zombie;
    EXPECT_TRUE(only(pickaxe.run(jerks(2)), "sound").empty());
}

TEST(MobHeads, AMobEntryWorksForTheBowsPanelToo) {
    Scenario game;
    game.run(swipes("left", 1) + "press entry/blaze");
    auto state = game.dump();
    EXPECT_EQ(state["active_tool"], "bow");
    EXPECT_EQ(state["ActieveHead"], "blaze");
    EXPECT_EQ(state["HitsToKill"], 7);
    game.run(swipes("right", 1) + swipes("left", 1));
    EXPECT_EQ(game.dump()["prefs"]["bow"], "blaze");
    EXPECT_EQ(game.dump()["ActieveHead"], "blaze");
}

}  // namespace
