// The balance run plays as a player would: shakes and turns only, no store writes; and its report
// counts the swings and minutes to what it reached.
#include <gtest/gtest.h>

#include <fstream>

#include "balance_report.h"
#include "support/scenario.h"

namespace {

TEST(BalanceRun, PlaysWithoutStoreWritesAndReachesWhatTheGameOffersSoFar) {
    std::ifstream script(std::string(QS_SCENARIO_DIR) + "/balance_run.qs");
    for (std::string line; std::getline(script, line);) EXPECT_FALSE(line.starts_with("pref")) << line;

    Scenario game;
    auto events = game.run_file("balance_run.qs");
    EXPECT_TRUE(only(events, "error").empty());
    // Shakes and turns only: the pickaxe mines only its starting block, four swings a unit; the axe's
    // cobblestone is there, the axe is still locked.
    auto state = only(events, "state").back();
    EXPECT_EQ(state["prefs"]["stone_cobblestone"], 10);
    EXPECT_EQ(state["active_tool"], "axe");
    EXPECT_EQ(state["prefs"]["axeunlocked"], 0);
    EXPECT_EQ(only(events, "swing").size(), 42u);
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
