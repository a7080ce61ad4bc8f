// A player with tap-to-mine on and no motion sensor (the phone never moves) plays from an empty
// store to the bow by taps on the block, presses and swipes alone: the balance run's road, tapped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scenario.h"
#include "support/scripts.h"

namespace {

// `count` taps on the block, five a second.
std::string taps(int count) {
    std::string script;
    for (int i = 0; i < count; ++i) script += "press click_mine\nframes 12\n";
    return script;
}

// Opens the picker, presses the entry and shuts the picker again, which in tap mode gives mining
// back. The very first choice shuts the picker by itself (the first-run hints lead on).
std::string choose(const char* entry, bool first = false) {
    std::string script = std::string("press modifier_button\nwait 0.5\npress entry/") + entry + "\nwait 0.5\n";
    return first ? script : script + "press modifier_button\nwait 0.5\n";
}

const std::string next_tool = "swipe right\nwait 1\n";

std::string tapped_run() {
    return std::string(past_cover) +
           // tap-to-mine, switched on in the settings
           "press settings_button\nwait 0.6\npress click_mining_toggle\npress settings_button\nwait 0.6\n" +
           // the pickaxe: cobblestone, iron and gold for the axe, redstone and ice for the hoe, emerald
           // for flint and steel, coal for the sword
           taps(30) + choose("stone_iron", true) + taps(76) + choose("stone_gold") + taps(74) +
           choose("stone_redstone") + taps(60) + choose("stone_ice") + taps(50) + choose("stone_emereald") +
           taps(54) + choose("stone_coal") + taps(54) +
           // the axe: oak and birch
           next_tool + taps(52) + choose("wood_britch") + taps(24) +
           // the hoe: tilled grass; flint and steel: its strikes
           next_tool + taps(70) + next_tool + taps(7) +
           // the sword: pig, blaze, cow and creeper
           next_tool + choose("pig") + taps(24) + choose("blaze") + taps(44) + choose("cow") + taps(24) +
           choose("creper") + taps(29) +
           // the shovel: dirt and sand
           next_tool + taps(50) + choose("grass_sand") + taps(18) +
           // past the place tool to the bow
           next_tool + "swipe right\nwait 2\n";
}

TEST(TapPlayer, PlaysFromAnEmptyStoreToTheBowByTapsAndSwipes) {
    Scenario game;
    auto events = game.run(tapped_run());
    EXPECT_TRUE(only(events, "error").empty());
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
