// Unlocking on the runner: every tool but the pickaxe locked at start with its requirements shown,
// unlocks at exactly the amounts, the interstitials and the won state of a first unlock, locking
// again when the counts fall, and the bow tutorial.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/game_manager.h"
#include "platform/render/ui.h"
#include "progression/uneed.h"
#include "support/scenario.h"
#include "support/scripts.h"

namespace {

// One requirement: the stored count named by `key` must reach `amount`. The same key is what the
// tests write with `pref int` and what the slot's picture is expected to be named after.
struct Need {
    const char* key;
    int amount;
};

// The order of `needs` matters: entry k is compared with the panel's slot k + 1. The tests read
// exactly three entries, so a shorter row would be indexed past its end.
struct ToolRow {
    const char* tool;
    int swipes_right;  // from the pickaxe, along the scene's ring
    std::vector<Need> needs;
};

// Rows stand in ring order, so row i lies i + 1 swipes right of the pickaxe. Several tests pick a
// tool by index (0 the axe, 1 the hoe, 5 the place tool, 6 the bow), so a row added or moved in
// between changes what they test.
const std::vector<ToolRow> rows = {
    {"axe", 1, {{"stone_cobblestone", 7}, {"stone_iron", 12}, {"stone_gold", 10}}},
    {"hoe", 2, {{"wood_britch", 5}, {"stone_redstone", 8}, {"stone_ice", 11}}},
    {"flintSteel", 3, {{"hoe_grass", 15}, {"wood_oak", 12}, {"stone_emereald", 5}}},
    {"sword", 4, {{"flintsteel", 5}, {"stone_coal", 10}, {"wood_oak", 10}}},
    {"shovel", 5, {{"pig", 5}, {"blaze", 5}, {"cow", 5}}},
    {"place", 6, {{"grass_dirt", 12}, {"grass_sand", 5}, {"creper", 5}}},
    {"bow", 7, {{"grass_dirt", 12}, {"grass_sand", 5}, {"creper", 5}}},
};

// The half second after every swipe lets the ring come to a stop, since tools are checked at a
// stop.
std::string turns(int swipes, const char* direction = "right") {
    std::string script;
    for (int i = 0; i < swipes; ++i) script += std::string("swipe ") + direction + "\nwait 0.5\n";
    return script;
}

// Away to the pickaxe and back: the tool in front is checked again.
std::string away_and_back(int swipes) { return turns(swipes, "left") + turns(swipes); }

// Writes every need at exactly its amount, except the slot `short_slot`, which gets one less. For
// the axe, `short_slot` 1 gives cobblestone 7, iron 11 and gold 10. The default -1 matches no
// slot, so nothing falls short.
std::string counts(const std::vector<Need>& needs, int short_slot = -1) {
    std::string script;
    for (std::size_t k = 0; k < needs.size(); ++k)
        script += "pref int " + std::string(needs[k].key) + " " +
                  std::to_string(needs[k].amount - (int(k) == short_slot ? 1 : 0)) + "\n";
    return script;
}

// The unlock events of one tool (the place tool and the bow need the same, so a turn past one can
// unlock the other).
std::vector<nlohmann::json> unlocks_of(const std::vector<nlohmann::json>& events, const std::string& tool) {
    std::vector<nlohmann::json> kept;
    for (const auto& event : only(events, "unlock"))
        if (event["tool"] == tool) kept.push_back(event);
    return kept;
}

std::vector<std::string> ad_calls(const std::vector<nlohmann::json>& events) {
    return texts_of(events, "ad", "what");
}

// GoogleTest builds a new fixture for each test, so `game` starts anew every time. Tests that try
// several cases make a `Scenario` of their own per case, because counts and unlocks stored by one
// case would carry into the next.
class Unlocking : public ::testing::Test {
protected:
    void SetUp() override { game.run(past_cover); }
    // Looks the panel up in the scene at each call instead of keeping a pointer. The result is
    // dereferenced unchecked, so the scene must contain a `uneed`.
    uneed& panel() { return *game.runner().scene().find_first<uneed>(); }
    Scenario game;
};

TEST_F(Unlocking, EveryToolButThePickaxeIsLockedAtStartAndShowsWhatItNeeds) {
    for (const ToolRow& row : rows) {
        game.run(turns(row.swipes_right));
        auto state = game.dump();
        EXPECT_EQ(state["active_tool"], row.tool);
        // A locked tool has a stored 0, not a missing key: the check made when it came to the
        // front wrote it.
        EXPECT_EQ(state["prefs"][std::string(row.tool) + "unlocked"], 0) << row.tool;
        EXPECT_EQ(state["active"]["uneedobject"], true) << row.tool;
        EXPECT_EQ(state["active"]["ActiveModifier"], false) << row.tool;
        EXPECT_EQ(state["canMine"], false) << row.tool;
        const std::array<qs::UiImage*, 3> pictures{panel().Resource1, panel().Resource2, panel().Resource3};
        for (int k = 0; k < 3; ++k) {
            std::string slot = "Resource" + std::to_string(k + 1) + "Text";
            EXPECT_EQ(state["texts"][slot], std::to_string(row.needs[std::size_t(k)].amount)) << row.tool << k;
            ASSERT_NE(pictures[std::size_t(k)]->sprite, nullptr) << row.tool << k;
            EXPECT_EQ(pictures[std::size_t(k)]->sprite->name, row.needs[std::size_t(k)].key);
            EXPECT_EQ(pictures[std::size_t(k)]->color.a, 1);
        }
        // Back to the pickaxe, since every row counts its swipes from there. This also shows that
        // the panel gives way to the modifier and mining returns.
        game.run(turns(row.swipes_right, "left"));
        state = game.dump();
        EXPECT_EQ(state["active"]["uneedobject"], false);
        EXPECT_EQ(state["active"]["ActiveModifier"], true);
        EXPECT_EQ(state["canMine"], true);
    }
    // The pickaxe has been in front again and again by now, yet no unlock answer was ever stored
    // for it.
    EXPECT_FALSE(game.dump()["prefs"].contains("pickaxeunlocked"));
}

// Beside each amount the player's own count toward it: short, exactly met and past it, and a
// count that changes while the panel shows (a reset of the counts from the settings) is shown anew.
TEST_F(Unlocking, TheLockedToolInFrontShowsHowFarThePlayerIsTowardEachAmount) {
    // The counts are set before the turn. Redstone at 3 of 8 keeps the hoe locked so the panel
    // shows, while ice at 12 of 11 proves that a count past its amount is not cut down to it.
    game.run("pref int wood_britch 5\npref int stone_redstone 3\npref int stone_ice 12\n" + turns(2));
    auto texts = game.dump()["texts"];
    EXPECT_EQ(texts["Resource1Count"], "5 / 5");
    EXPECT_EQ(texts["Resource2Count"], "3 / 8");
    EXPECT_EQ(texts["Resource3Count"], "12 / 11");
    EXPECT_EQ(texts["Resource2Text"], "8") << "the amount itself stays as it was";
    // 7 is still one short of 8, so the hoe stays locked and the panel stays up; a single frame
    // must be enough to renew the text.
    game.run("pref int stone_redstone 7\nframes 1");
    EXPECT_EQ(game.dump()["texts"]["Resource2Count"], "7 / 8");
}

TEST_F(Unlocking, ShakesDoNothingWhileTheToolInFrontIsLocked) {
    game.run(turns(2));
    auto events = game.run(jerks(10));
    EXPECT_TRUE(only(events, "swing").empty());
    EXPECT_TRUE(only(events, "collect").empty());
}

TEST_F(Unlocking, CountsExactlyAtTheAmountsUnlockAndOneShortOfAnyDoesNot) {
    for (const ToolRow& row : rows) {
        // Each slot in turn is one short while the other two are met, so a check that skipped any
        // one slot would unlock here and fail the test.
        for (int short_slot = 0; short_slot < 3; ++short_slot) {
            Scenario fresh;
            fresh.run(std::string(past_cover) + counts(row.needs, short_slot) + turns(row.swipes_right));
            auto state = fresh.dump();
            EXPECT_EQ(state["prefs"][std::string(row.tool) + "unlocked"], 0) << row.tool << " short in " << short_slot;
            EXPECT_EQ(state["active"]["uneedobject"], true);
            EXPECT_TRUE(unlocks_of(fresh.events(), row.tool).empty());
        }
        Scenario fresh;
        fresh.run(std::string(past_cover) + counts(row.needs) + turns(row.swipes_right));
        auto state = fresh.dump();
        EXPECT_EQ(state["prefs"][std::string(row.tool) + "unlocked"], 1) << row.tool;
        EXPECT_EQ(state["active"]["uneedobject"], false);
        EXPECT_EQ(state["active"]["ActiveModifier"], true);
        EXPECT_EQ(state["canMine"], true);
        // Filtered by tool because the way to the bow stops at the place tool, which has the same
        // needs and unlocks too.
        EXPECT_EQ(unlocks_of(fresh.events(), row.tool).size(), 1u) << row.tool;
    }
}

TEST_F(Unlocking, FlintAndSteelTheAxeAndTheBowAskForAnInterstitialOnTheirFirstUnlock) {
    struct Case {
        const char* tool;
        bool asks;
    };
    for (Case c : {Case{"flintSteel", true}, Case{"axe", true}, Case{"bow", true}, Case{"hoe", false},
                   Case{"sword", false}, Case{"shovel", false}, Case{"place", false}}) {
        // The name is wrapped in a `std::string` so that characters are compared, not pointers.
        // The result is dereferenced without a check against `end()`, so every case must name a
        // tool in `rows`.
        const ToolRow& row =
            *std::find_if(rows.begin(), rows.end(), [&](const ToolRow& r) { return r.tool == std::string(c.tool); });
        Scenario fresh;
        fresh.run(std::string(past_cover) + "ad init\nad loaded\n" + counts(row.needs));
        // Only the events of this run are looked at, so the ad set-up before it does not count. On
        // the way to the bow the place tool unlocks as well, but it asks for nothing, which leaves
        // the bow's single call.
        auto calls = ad_calls(fresh.run(turns(row.swipes_right)));
        EXPECT_EQ(calls, c.asks ? std::vector<std::string>{"show_interstitial"} : std::vector<std::string>{}) << c.tool;
        // Already unlocked: coming back shows nothing more.
        EXPECT_TRUE(ad_calls(fresh.run(away_and_back(row.swipes_right))).empty()) << c.tool;
    }
}

TEST_F(Unlocking, UnlockingThePlaceToolWritesItsLogLineOneSecondLaterAndShowsNothing) {
    // Five turns stop at the shovel. The sixth swipe has no wait after it, so the place tool comes
    // to rest and unlocks inside the next run, whose events are the ones examined.
    game.run("ad init\nad loaded\n" + counts(rows[5].needs) + turns(5) + "swipe right\n");
    auto later = game.run("wait 1.5");
    ASSERT_EQ(unlocks_of(later, "place").size(), 1u);
    EXPECT_TRUE(ad_calls(later).empty());
    double unlocked_at = unlocks_of(later, "place")[0]["t"];
    std::vector<nlohmann::json> lines;
    for (const auto& log : only(later, "log"))
        if (log["text"] == "Showujem Internet modified charboost lebo prave unlockot tool") lines.push_back(log);
    ASSERT_EQ(lines.size(), 1u);
    // The line may be off by a sixtieth of a second, with a hair more for floating-point rounding.
    EXPECT_NEAR(double(lines[0]["t"]) - unlocked_at, 1.0, 1.0 / 60 + 1e-9);
}

TEST_F(Unlocking, TheFirstUnlockOfTheBowWinsAndALaterOneDoesNot) {
    auto won = game.run(counts(rows[6].needs) + turns(7) + "dump");
    auto state = only(won, "state").back();
    EXPECT_EQ(state["active"]["WonText"], true);
    EXPECT_EQ(state["active"]["WonButton"], true);
    EXPECT_EQ(state["prefs"]["Won"], 1);
    // The banner is over everything: only its close button can be pressed until it is shut.
    ASSERT_EQ(state["controls"].size(), 1u);
    EXPECT_EQ(state["controls"][0]["name"], "won_close");
    state = only(game.run("press won_close\ndump"), "state").back();
    EXPECT_EQ(state["active"]["WonText"], false);
    EXPECT_EQ(state["active"]["WonButton"], true);
    EXPECT_GT(state["controls"].size(), 1u);

    // After a restart the card is back and the message is not; the bow locks and unlocks again.
    game.run("restart\n" + std::string(past_cover) + "ad init\nad loaded\npref int grass_dirt 11\n" + turns(7));
    state = game.dump();
    EXPECT_EQ(state["prefs"]["bowunlocked"], 0);
    EXPECT_EQ(state["active"]["WonButton"], true);
    // The restart kept the sand and creeper counts, so dirt at 11 of 12 was all that locked the
    // bow. One turn away and back checks it again with 12; the place tool passed on the way adds
    // no ad call.
    auto again = game.run("pref int grass_dirt 12\n" + away_and_back(1) + "dump");
    EXPECT_EQ(unlocks_of(again, "bow").size(), 1u);
    EXPECT_EQ(ad_calls(again), std::vector<std::string>{"show_interstitial"});
    state = only(again, "state").back();
    EXPECT_EQ(state["active"]["WonText"], false);
    EXPECT_EQ(state["prefs"]["Won"], 1);
}

TEST_F(Unlocking, AnOriginalWinnerOrAStoredWinIsNotWonAgain) {
    // Either value is stored before the restart, so the game starts with it in place. The bow must
    // still unlock; only the winning message is withheld.
    for (const char* stored : {"pref int WinOriginal 1\n", "pref int Won 2\n"}) {
        Scenario fresh;
        fresh.run(std::string(stored) + "restart\n" + past_cover + counts(rows[6].needs) + turns(7));
        auto state = fresh.dump();
        EXPECT_EQ(state["prefs"]["bowunlocked"], 1) << stored;
        EXPECT_EQ(state["active"]["WonText"], false) << stored;
    }
}

TEST_F(Unlocking, CountsThatFallBelowTheRequirementsLockTheToolAgainAtItsNextCheck) {
    game.run(counts(rows[1].needs) + turns(2));
    ASSERT_EQ(game.dump()["prefs"]["hoeunlocked"], 1);
    game.run("pref int stone_ice 10\n");
    EXPECT_EQ(game.dump()["prefs"]["hoeunlocked"], 1);  // nothing is checked until the next stop
    // Two turns left to the pickaxe and two right again make the hoe stop in front anew, and ice
    // at 10 of 11 now locks it.
    game.run(away_and_back(2));
    auto state = game.dump();
    EXPECT_EQ(state["prefs"]["hoeunlocked"], 0);
    EXPECT_EQ(state["active"]["uneedobject"], true);
    EXPECT_EQ(state["canMine"], false);
    EXPECT_EQ(only(game.run("pref int stone_ice 11\n" + away_and_back(2)), "unlock").size(), 1u);
}

TEST_F(Unlocking, ANothingToolInFrontIsRejectedAndWritesNothing) {
    game.run(turns(2));
    // Set directly, as no turn of the ring is used to get here. The throw has to come before
    // anything is stored under this tool's name.
    GameManager::I()->ActiveTool = toolr::nothing;
    EXPECT_THROW(panel().CheckAndActivateTools(), std::out_of_range);
    EXPECT_FALSE(game.dump()["prefs"].contains("nothingunlocked"));
}

TEST_F(Unlocking, AStoredAnswerOtherThanZeroOrOneLeavesThePanelAsItIs) {
    game.run(turns(2));
    auto before = game.dump()["active"];
    game.run("pref int hoeunlocked 2");
    // Called directly with the hoe's own three needs, the head slots left at `nothing` and 0. The
    // panel was showing the locked hoe, so leaving it alone means every active flag is unchanged
    // and mining stays off.
    panel().CheckIfToolUnlocked(toolr::hoe, blockr::wood_britch, 5, blockr::stone_redstone, 8, blockr::stone_ice, 11,
                                headr::nothing, 0, headr::nothing, 0, headr::nothing, 0);
    auto state = game.dump();
    EXPECT_EQ(state["active"], before);
    EXPECT_EQ(state["canMine"], false);
}

TEST_F(Unlocking, ADisabledPanelChecksNothingAndChecksAgainOnceEnabled) {
    game.runner().scene().set_enabled(panel(), false);
    game.run(counts(rows[0].needs) + turns(1));
    // The key is missing altogether, not 0, which tells a check that never ran from one that found
    // the axe locked.
    EXPECT_FALSE(game.dump()["prefs"].contains("axeunlocked"));
    game.runner().scene().set_enabled(panel(), true);
    game.run(away_and_back(1));
    EXPECT_EQ(game.events("unlock").size(), 1u);
}

TEST_F(Unlocking, TheBowTutorialShowsForFourSecondsOnceEver) {
    // The second press comes two seconds into the showing. The later wait ends 4.05 seconds after
    // the first press but only 2.05 after the second, so the tutorial being gone by then proves
    // that the second press did not start the four seconds again.
    game.run("press bow_tutorial\nwait 2\npress bow_tutorial");
    EXPECT_EQ(game.dump()["active"]["BowTut"], true);
    EXPECT_EQ(game.dump()["prefs"]["BowTutorial"], 1);
    game.run("wait 2.05");
    EXPECT_EQ(game.dump()["active"]["BowTut"], false);
    // The stored `BowTutorial` outlives the restart, so a press in the new run shows nothing.
    game.run("restart\npress bow_tutorial\nframes 1");
    EXPECT_EQ(game.dump()["active"]["BowTut"], false);
}

}  // namespace
