// A restart is a fresh start: whatever the last scene ended in (a panel open, a menu holding
// mining off in tap mode), the new one plays as a new run of the program would. What
// the advertising SDK holds is the program's and outlives the scene.
#include <gtest/gtest.h>

#include <string>

#include "support/scenario.h"
#include "support/scripts.h"

namespace {

struct Ending {
    const char* name;
    const char* before;  // played up to the restart
    const char* after;   // played in the new scene, ending in a dump
    const char* key;     // of the state line
    bool expected;
};

class Restart : public ::testing::TestWithParam<Ending> {};

TEST_P(Restart, StartsTheSceneFresh) {
    const Ending& ending = GetParam();
    Scenario game;
    game.run(ending.before);
    auto events = game.run(std::string("restart\n") + ending.after + "\ndump");
    EXPECT_TRUE(only(events, "error").empty());
    EXPECT_EQ(events.back()[ending.key], ending.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, Restart,
    ::testing::Values(
        // The settings panel's side: the first press of the new scene opens it.
        Ending{"settings_open", "press settings_button\nwait 0.6", "frames 70\npress settings_button\nwait 0.6",
               "MenuOpen", true},
        // The settings opened in tap mode held mining off; the new scene mines from the cover's end.
        Ending{"tap_mode_menu", "wait 1.2\npress click_mining_toggle\npress settings_button\nwait 0.6", "wait 1.2",
               "canMine", true},
        // An interstitial still on screen is the SDK's: under it the new scene does not mine either.
        Ending{"interstitial_shown",
               "pref int stone_cobblestone 7\npref int stone_iron 12\npref int stone_gold 10\nad init\nad loaded\n"
               "wait 1.2\nswipe right\nwait 0.5",
               "wait 1.2", "canMine", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
