// The balance run plays as a player would: shakes and turns only, no store writes; and its report
// counts the swings and minutes to what it reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "balance_report.h"
#include "support/scenario.h"

namespace {

TEST(BalanceRun, APlayerWhoOnlyShakesChoosesAndTurnsReachesTheWin) {
    std::ifstream script(std::string(QS_SCENARIO_DIR) + "/balance_run.qs");
    for (std::string line; std::getline(script, line);) EXPECT_FALSE(line.starts_with("pref")) << line;

    Scenario game;
    auto events = game.run_file("balance_run.qs");
    EXPECT_TRUE(only(events, "error").empty());
    std::vector<std::string> unlocked;
    for (const auto& event : only(events, "unlock")) unlocked.push_back(event["tool"]);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"axe", "hoe", "flintSteel", "sword", "shovel", "place", "bow"}));
    auto state = only(events, "state").back();
    EXPECT_EQ(state["active_tool"], "bow");
    EXPECT_EQ(state["prefs"]["Won"], 1);
    EXPECT_EQ(state["active"]["WonText"], true);
    EXPECT_EQ(state["active"]["WonButton"], true);
}

// Each unlock plays a sting of its own, and the win its fanfare: at once, or where the unlock
// showed an interstitial, only after it was closed (the game asks for the next one then).
TEST(BalanceRun, EveryUnlockAndTheWinAreHeardOnceNoInterstitialCoversThem) {
    Scenario game;
    auto events = game.run_file("balance_run.qs");
    std::vector<std::string> heard;
    std::string covered_by;  // the tool whose unlock showed an interstitial still on screen
    for (const auto& event : events) {
        if (event["ev"] == "ad" && event["what"] == "show_interstitial") covered_by = "?";
        if (event["ev"] == "unlock" && covered_by == "?") covered_by = event["tool"];
        if (event["ev"] == "ad" && event["what"] == "request_interstitial") covered_by.clear();
        if (event["ev"] != "sound" || !std::string(event["clip"]).starts_with("sounds/sting/")) continue;
        EXPECT_EQ(covered_by, "") << "heard under the interstitial: " << event.dump();
        heard.push_back(event["clip"]);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"sounds/sting/unlock_axe", "sounds/sting/unlock_hoe",
                                               "sounds/sting/unlock_flintSteel", "sounds/sting/unlock_sword",
                                               "sounds/sting/unlock_shovel", "sounds/sting/unlock_place",
                                               "sounds/sting/unlock_bow", "sounds/sting/won"}));
    for (const char* tool : {"axe", "flintSteel", "bow"}) {
        auto unlock = std::find_if(events.begin(), events.end(),
                                   [&](const auto& e) { return e["ev"] == "unlock" && e["tool"] == tool; });
        ASSERT_NE(unlock, events.end()) << tool;
        EXPECT_EQ((unlock - 1)->value("what", ""), "show_interstitial") << tool << " unlocks with an interstitial";
    }
}

TEST(BalanceRun, TheReportCountsSwingsAndMinutesToEachUnlockAndUnit) {
    std::vector<nlohmann::json> events = {
        {{"t", 1.0}, {"ev", "swing"}},
        {{"t", 30.0}, {"ev", "swing"}},
        {{"t", 30.0}, {"ev", "collect"}, {"key", "grass_dirt"}, {"count", 1}},
        {{"t", 90.0}, {"ev", "swing"}},
        {{"t", 120.0}, {"ev", "unlock"}, {"tool", "bow"}},
    };
    std::string report = balance_report(events);
    EXPECT_NE(report.find("| grass_dirt 1 | 2 | 0.50 |"), std::string::npos) << report;
    EXPECT_NE(report.find("| bow | 3 | 2.00 |"), std::string::npos) << report;
    EXPECT_NE(report.find("Won after 3 swings, 2.00 game minutes."), std::string::npos) << report;
    EXPECT_NE(balance_report({}).find("| (none) | | |"), std::string::npos);
}

}  // namespace
