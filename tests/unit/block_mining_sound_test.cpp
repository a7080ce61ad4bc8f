// Digging heard on the runner: dig sounds on Dig, the breaking swing's pop on Pop, the busy-channel
// fallback, and the cadence that follows every played clip.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/game_manager.h"
#include "modifiers/modifier_manager.h"
#include "support/scenario.h"
#include "support/scripts.h"
#include "support/temp_dir.h"
#include "support/wav_fixture.h"

namespace {

// The runner on a sound folder of cobblestone clips: two digs, and a pop unless told otherwise.
struct Digging : ::testing::Test {
    TempDir dir;
    std::unique_ptr<Scenario> game;

    void start(bool with_pop = true) {
        write_clip(dir.path, "dig/stone_cobblestone_1", 0.3);
        write_clip(dir.path, "dig/stone_cobblestone_2", 0.36);
        if (with_pop) write_clip(dir.path, "pop/stone_cobblestone_1", 0.9);
        RunnerOptions options;
        options.asset_dir = dir.path.string();
        game = std::make_unique<Scenario>(options);
    }
};

TEST_F(Digging, DigsSoundOnDigOrFreeWhenBusyThenThePopOnPopAndEachClipSetsTheDelay) {
    start();
    auto events = game->run(jerks(4));  // the starting block's threshold: three digs, then the break
    auto sounds = only(events, "sound");
    auto swings = only(events, "swing");
    ASSERT_EQ(sounds.size(), 4u);
    ASSERT_EQ(swings.size(), 4u);
    EXPECT_EQ(sounds[0]["channel"], "Dig");
    EXPECT_GE(sounds[0]["pitch"].get<double>(), 0.9);
    EXPECT_LE(sounds[0]["pitch"].get<double>(), 1.1);
    EXPECT_EQ(sounds[1]["channel"], "Free");  // seven frames on, the first dig still plays
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sounds[i]["clip"].get<std::string>().rfind("sounds/dig/", 0), 0u);
    EXPECT_EQ(sounds[3]["clip"], "sounds/pop/stone_cobblestone_1");
    EXPECT_EQ(sounds[3]["channel"], "Pop");
    EXPECT_EQ(only(events, "collect").size(), 1u);
    for (int i = 0; i < 4; ++i) {
        // The sound is started in the very frame whose reading is the jerk.
        EXPECT_EQ(sounds[i]["frame"], swings[i]["frame"]);
        EXPECT_NEAR(swings[i]["delay"].get<double>(), sounds[i]["length"].get<double>() / 3, 1e-6);
    }
}

TEST_F(Digging, ABlockWithoutPopSoundsBreaksWithADigSoundOnDig) {
    start(false);
    auto sounds = only(game->run(jerks(4, 30)), "sound");  // far enough apart for Dig to be free
    ASSERT_EQ(sounds.size(), 4u);
    EXPECT_EQ(sounds[3]["clip"].get<std::string>().rfind("sounds/dig/", 0), 0u);
    EXPECT_EQ(sounds[3]["channel"], "Dig");
}

TEST_F(Digging, WithAMobActiveThePickaxeMakesNoSound) {
    start();
    ModifierManager::I()->ActieveHead = headr::zombie;
    auto events = game->run(jerks(3));
    EXPECT_EQ(only(events, "swing").size(), 3u);
    EXPECT_TRUE(only(events, "sound").empty());
}

TEST_F(Digging, AMissingSoundFolderDigsInSilenceAtTheFloorOfTheCadence) {
    RunnerOptions options;
    options.asset_dir = dir.file("no-such-folder");
    Scenario silent(options);
    auto events = silent.run(jerks(6));
    EXPECT_EQ(only(events, "swing").size(), 6u);
    EXPECT_TRUE(only(events, "sound").empty());
    EXPECT_EQ(only(events, "collect").size(), 1u);
    EXPECT_EQ(silent.dump()["DelayBetweenMines"], 0);
}

// A divider that is not positive would give an endless (or NaN) delay and stop mining for good;
// it counts as 1, with one warning, so the wait is the clip's own length.
class NotPositiveDivider : public Digging, public ::testing::WithParamInterface<float> {};

TEST_P(NotPositiveDivider, CountsAsOneAndMiningGoesOn) {
    start();
    ModifierManager::I()->ModifierDivider(GetParam());
    auto events = game->run(jerks(4, 25));  // 25 frames make 0.5 on the mine timer
    auto sounds = only(events, "sound");
    auto swings = only(events, "swing");
    ASSERT_EQ(swings.size(), 4u);
    for (std::size_t i = 0; i < swings.size(); ++i)
        EXPECT_NEAR(swings[i]["delay"].get<double>(), sounds[i]["length"].get<double>(), 1e-6);
    int warnings = 0;
    for (const auto& line : only(events, "log"))
        warnings += line["text"].get<std::string>().find("is not positive: the delay between mines uses 1") !=
                    std::string::npos;
    EXPECT_EQ(warnings, 1);
}

INSTANTIATE_TEST_SUITE_P(Dividers, NotPositiveDivider,
                         ::testing::Values(0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()));

}  // namespace
