// The placing hand, the bow and flint and steel on the runner: places spend units with the block's
// place clip, arrows fly by the draw reached at the release and hit 0.8 s later, and fires burn up
// to their limits until a turn of the ring puts them out.
#include <gtest/gtest.h>

#include "core/rotate_point.h"
#include "support/scenario.h"
#include "support/scripts.h"

namespace {

// Each tool is locked on a fresh store; these start with what unlocks it collected.
const std::string place_in_front = "pref int grass_dirt 12\npref int grass_sand 5\npref int creper 5\n" + swipes("left", 2);
// The bow sits one swipe to the left and the placing hand two. The wait lets the ring come to
// rest, because a press during a turn draws nothing.
const std::string bow_in_front = "pref int grass_dirt 12\npref int grass_sand 5\npref int creper 5\n" + swipes("left", 1) + "wait 1.2\n";
const std::string flint_in_front = "pref int hoe_grass 15\npref int wood_oak 12\npref int stone_emereald 5\n" + swipes("right", 3);

TEST(PlaceTool, EachSwingSpendsOneUnitWithThePlaceClipAndIsSilentAtZero) {
    Scenario game;
    // The stock is set to 2 after the block is picked, so of three swings two place a block, 2 to
    // 1 to 0, and the third finds nothing to place.
    game.run(place_in_front + "press entry/grass_dirt\npref int grass_dirt 2");
    ASSERT_EQ(game.dump()["active_tool"], "place");
    auto events = game.run(jerks(3, 60));
    auto sounds = only(events, "sound");
    ASSERT_EQ(sounds.size(), 2u);
    for (const auto& sound : sounds) {
        EXPECT_EQ(sound["clip"], "sounds/place/Dirt_1");
        EXPECT_EQ(sound["channel"], "Dig");
        EXPECT_EQ(sound["pitch"], 1.0);
    }
    // The third swing still counts as a swing, though it makes no sound and leaves the stock at 0.
    EXPECT_EQ(only(events, "swing").size(), 3u);
    auto state = game.dump();
    EXPECT_EQ(state["prefs"]["grass_dirt"], 0);
    EXPECT_EQ(state["MinesToPop"], -1);
    EXPECT_EQ(state["texts"]["ModifierCount"], "0");
    EXPECT_TRUE(only(events, "collect").empty());
}

TEST(PlaceTool, ASwipeWithTheHandInFrontHidesItsHint) {
    Scenario game;
    game.run(place_in_front);
    EXPECT_TRUE(game.dump()["active"]["PlaceBuildText"]);
    game.run(swipes("right", 1));
    EXPECT_FALSE(game.dump()["active"]["PlaceBuildText"]);
}

// A longer hold gives a stronger draw and a shorter flight: 0.3 s is Low with 0.9, while 1.0 s is
// Hard with 0.3.
struct ShotCase {
    double hold;
    const char* bowState;
    double flight;
};

class BowShots : public ::testing::TestWithParam<ShotCase> {};

TEST_P(BowShots, TheDrawAtTheReleaseSetsTheArrowAndItsHitLandsLater) {
    const ShotCase& shot = GetParam();
    Scenario game;
    game.run(bow_in_front);
    ASSERT_EQ(game.dump()["active_tool"], "bow");
    auto events = game.run("longtap start\nwait " + std::to_string(shot.hold) + "\nlongtap end\nframes 1");
    auto arrows = only(events, "arrow");
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0]["bowState"], shot.bowState);
    EXPECT_EQ(arrows[0]["flight"], shot.flight);
    EXPECT_EQ(game.dump()["arrows"], 1);
    auto sounds = only(events, "sound");
    ASSERT_GE(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]["clip"], "sounds/bow_shot");
    EXPECT_EQ(sounds[0]["channel"], "Dig");

    double released = arrows[0]["t"];
    // Long enough for both the hit at 0.8 s and the arrow's end a second after the shot, which the
    // dump below relies on.
    auto later = game.run("wait 1.2");
    auto swings = only(later, "swing");
    ASSERT_EQ(swings.size(), 1u);
    EXPECT_EQ(swings[0]["tool"], "bow");
    // The hit comes 0.8 s after the release whatever the flight, 0.9, 0.6 or 0.3. It can land no
    // finer than on a frame, hence a tolerance of one frame of 1/60 s and a little for rounding.
    EXPECT_NEAR(double(swings[0]["t"]) - released, 0.8, 1.0 / 60 + 1e-6);
    auto state = game.dump();
    EXPECT_EQ(state["numberOfMines"], 1);
    EXPECT_EQ(state["prefs"]["vystrelil"], 1);
    EXPECT_EQ(state["arrows"], 0);  // destroyed a second after the shot
}

INSTANTIATE_TEST_SUITE_P(Holds, BowShots,
                         ::testing::Values(ShotCase{0.3, "Low", 0.9}, ShotCase{0.6, "Medium", 0.6},
                                           ShotCase{1.0, "Hard", 0.3}));

TEST(Bow, ShotsKillTheMobByTheSwordsRule) {
    Scenario game;
    game.run(bow_in_front + "press entry/skeleton");
    // Read after the skeleton is picked, since the number belongs to the mob in front.
    int hits = game.dump()["HitsToKill"];
    std::string shots;
    // One shot more than HitsToKill, so a value of 3 would make 4 shots. The wait of 1 s lets each
    // hit land, 0.8 s after its release, before the next draw.
    for (int i = 0; i <= hits; ++i) shots += "longtap start\nwait 0.3\nlongtap end\nwait 1\n";
    auto events = game.run(shots);
    auto collects = only(events, "collect");
    ASSERT_EQ(collects.size(), 1u);
    EXPECT_EQ(collects[0]["key"], "skeleton");
    EXPECT_EQ(only(events, "swing").size(), std::size_t(hits + 1));
}

TEST(Bow, WhileDrawnTheRingStaysAndAReleaseRefusedMidTurnLeavesTheLock) {
    Scenario game;
    game.run(bow_in_front + "longtap start\nwait 0.2\nswipe right\nwait 0.5");
    EXPECT_EQ(game.dump()["active_tool"], "bow");  // the drawn bow held the ring
    game.run("longtap end\nwait 1");  // past that shot's hit
    // A press while the ring turns draws nothing; its release must not free the turning ring.
    game.run("swipe right\nframes 2\nlongtap start\nframes 1\nlongtap end\nframes 1");
    // Still turning after the refused release; had that release freed the ring's lock, this would
    // already be false.
    EXPECT_TRUE(RotatePoint::IsRotating);
    auto events = game.run("wait 1");
    EXPECT_TRUE(only(events, "arrow").empty());
    EXPECT_TRUE(only(events, "swing").empty());
    EXPECT_FALSE(RotatePoint::IsRotating);
    // Still the one shot from the first draw, so the refused press was not counted.
    EXPECT_EQ(game.dump()["prefs"]["vystrelil"], 1);
}

TEST(FlintAndSteel, StrikesCollectAndLightFiresUpToTheirLimitsUntilTheRingTurns) {
    Scenario game;
    game.run(flint_in_front);
    ASSERT_EQ(game.dump()["active_tool"], "flintSteel");
    auto events = game.run(jerks(10, 60));
    EXPECT_EQ(only(events, "collect").size(), 10u);
    int crackles = 0, strikes = 0;
    for (const auto& sound : only(events, "sound")) {
        // Crackles are told by their clip and strikes by their channel. With 5 crackles and
        // exactly 10 sounds on Dig, the crackles must play on another channel.
        if (sound["clip"] == "sounds/fire_crackle") ++crackles;
        if (sound["channel"] == "Dig") ++strikes;
    }
    EXPECT_EQ(crackles, 5);
    EXPECT_EQ(strikes, 10);
    auto state = game.dump();
    // Ten strikes reach both limits, 5 sounds and 8 flames, yet each of the ten still collects.
    EXPECT_EQ(state["fires"]["sounds"], 5);
    EXPECT_EQ(state["fires"]["flames"], 8);
    EXPECT_EQ(state["MinesToPop"], -1);

    // One turn away and one back, so flint and steel is in front again for the strike below.
    game.run(swipes("right", 1) + swipes("left", 1));
    state = game.dump();
    EXPECT_EQ(state["fires"]["sounds"], 0);
    EXPECT_EQ(state["fires"]["flames"], 0);
    game.run(jerks(1, 60));
    // One strike lights one of each, so the counts start again from zero after the turn and the
    // limits are open again.
    EXPECT_EQ(game.dump()["fires"]["sounds"], 1);
    EXPECT_EQ(game.dump()["fires"]["flames"], 1);
}

}  // namespace
