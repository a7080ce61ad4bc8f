// A player with tap-to-mine on and no motion sensor (the phone never moves) plays from an empty
// store to the bow with a finger alone: taps where the state line shows a control, and drags across
// the play area to turn the ring. The balance run's road, tapped.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/scenario.h"
#include "support/scripts.h"

namespace {

class Finger {
public:
    // A tap at the middle of `control`, which must be on screen to be pressed now.
    void tap(const std::string& control, int count = 1, const char* after = "frames 12\n") {
        std::string at;
        const nlohmann::json state = game_.dump();
        for (const auto& listed : state["controls"])
            if (listed["name"] == control) {
                const auto& rect = listed["rect"];
                at = "tap " + std::to_string(rect[0].get<float>() + rect[2].get<float>() / 2) + " " +
                     std::to_string(rect[1].get<float>() + rect[3].get<float>() / 2) + "\n";
            }
        if (at.empty()) {
            ADD_FAILURE() << control << " is not on screen to tap";
            return;
        }
        std::string script;
        for (int i = 0; i < count; ++i) {
            script += at + after;
            aimed_at_.push_back(control);
        }
        game_.run(script);
    }

    // The block, `count` times, five taps a second.
    void mine(int count) { tap("click_mine", count); }

    // The picker opened, the entry chosen and the picker shut again, which in tap mode gives mining
    // back. The very first choice shuts the picker by itself (the first-run hints lead on).
    void choose(const std::string& entry, bool first = false) {
        tap("modifier_button", 1, "wait 0.5\n");
        tap("entry/" + entry, 1, "wait 0.5\n");
        if (!first) tap("modifier_button", 1, "wait 0.5\n");
    }

    // A drag from left to right across the play area: the next tool comes to the front.
    void next_tool() { game_.run("drag 300 1200 900 1200 0.2\nwait 1\n"); }

    void wait(const char* script) { game_.run(script); }

    Scenario& game() { return game_; }
    const std::vector<std::string>& aimed_at() const { return aimed_at_; }

private:
    Scenario game_;
    std::vector<std::string> aimed_at_;  // every tap's control, in order
};

TEST(TapPlayer, PlaysFromAnEmptyStoreToTheBowByTapsAndDrags) {
    Finger finger;
    finger.wait(past_cover);
    // tap-to-mine, switched on in the settings
    finger.tap("settings_button", 1, "wait 0.6\n");
    finger.tap("click_mining_toggle", 1, "frames 1\n");
    finger.tap("settings_button", 1, "wait 0.6\n");
    // the pickaxe: cobblestone, iron and gold for the axe, redstone and ice for the hoe, emerald for
    // flint and steel, coal for the sword
    finger.mine(30);
    finger.choose("stone_iron", true);
    finger.mine(76);
    finger.choose("stone_gold");
    finger.mine(74);
    finger.choose("stone_redstone");
    finger.mine(60);
    finger.choose("stone_ice");
    finger.mine(50);
    finger.choose("stone_emereald");
    finger.mine(54);
    finger.choose("stone_coal");
    finger.mine(54);
    // the axe: oak and birch
    finger.next_tool();
    finger.mine(52);
    finger.choose("wood_britch");
    finger.mine(24);
    // the hoe: tilled grass; flint and steel: its strikes
    finger.next_tool();
    finger.mine(70);
    finger.next_tool();
    finger.mine(7);
    // the sword: pig, blaze, cow and creeper
    finger.next_tool();
    const std::pair<const char*, int> mobs[] = {{"pig", 24}, {"blaze", 44}, {"cow", 24}, {"creper", 29}};
    for (auto [mob, taps] : mobs) {
        finger.choose(mob);
        finger.mine(taps);
    }
    // the shovel: dirt and sand
    finger.next_tool();
    finger.mine(50);
    finger.choose("grass_sand");
    finger.mine(18);
    // past the place tool to the bow
    finger.next_tool();
    finger.next_tool();
    finger.wait("wait 1\n");

    Scenario& game = finger.game();
    auto events = game.events();
    EXPECT_TRUE(only(events, "error").empty());
    std::vector<std::string> pressed;
    for (const auto& event : only(events, "pressed")) pressed.push_back(event["control"]);
    EXPECT_EQ(pressed, finger.aimed_at()) << "a tap pressed something other than what was under it";
    std::vector<std::string> unlocked;
    for (const auto& event : only(events, "unlock")) unlocked.push_back(event["tool"]);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"axe", "hoe", "flintSteel", "sword", "shovel", "place", "bow"}));
    auto state = game.dump();
    EXPECT_EQ(state["active_tool"], "bow");
    EXPECT_EQ(state["prefs"]["Won"], 1);
    EXPECT_EQ(state["active"]["WonText"], true);
    EXPECT_EQ(only(events, "swing").size(), std::size_t(state["mines"].get<int>())) << "a tap that did not swing";
}

}  // namespace

namespace {

// The frame that marks the block as the tap target shows in tap-to-mine mode on a block that can be
// mined, and neither with the mode off nor on a locked tool's block.
TEST(TapFrame, ShowsOnlyInTapModeOnABlockThatCanBeMined) {
    Scenario game;
    auto frame_shown = [&game] { return game.dump()["active"]["TapFrame"].get<bool>() && game.dump()["active"]["ClickMineTarget"].get<bool>(); };
    game.run(std::string(past_cover));
    EXPECT_FALSE(frame_shown()) << "mode off";
    game.run("press settings_button\nwait 0.6\npress click_mining_toggle\npress settings_button\nwait 0.6");
    EXPECT_TRUE(frame_shown()) << "the pickaxe's block";
    game.run("swipe right\nwait 0.6");
    EXPECT_FALSE(frame_shown()) << "the locked axe's block";
    game.run("swipe left\nwait 0.6");
    EXPECT_TRUE(frame_shown()) << "back to the pickaxe";
}

}  // namespace
