// The start-up cover, the promoted app's link, and the interstitial bridge's state machine.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/ADD.h"
#include "ads/AdInterstitial.h"
#include "scene/build_settings.h"
#include "support/headless_game.h"
#include "support/scenario.h"
#include "support/scripts.h"

namespace {

// Keeps only the "what" text of the ad events, in the order they were printed, so a test can
// compare a whole sequence of SDK calls at once.
std::vector<std::string> ad_calls(const std::vector<nlohmann::json>& events) {
    return texts_of(events, "ad", "what");
}

std::vector<std::string> log_texts(const std::vector<nlohmann::json>& events) {
    return texts_of(events, "log", "text");
}

// gtest builds a new fixture for each test, so every test has its own scene and the waits in its
// scripts add up from that scene's start.
class Ads : public ::testing::Test {
protected:
    Scenario game;
};

TEST_F(Ads, TheCoverHoldsMiningOffForTheFirstSecond) {
    // At 60 frames a second these 31 frames end about 0.52 s in, so the jerk falls under the
    // cover.
    auto early = game.run("accel 0 0 -1\nframes 20\naccel 0 -0.6 -1\nframes 1\naccel 0 0 -1\nframes 10\ndump");
    EXPECT_TRUE(only(early, "swing").empty());
    EXPECT_EQ(early.back()["active"]["Living4ADs"], true);
    EXPECT_EQ(early.back()["canMine"], false);
    auto later = game.run("wait 1\ndump");
    EXPECT_EQ(later.back()["active"]["Living4ADs"], false);
    EXPECT_EQ(later.back()["canMine"], true);
    // `jerks` waits another 1.2 s and lays the phone flat before its one jerk, so exactly one
    // swing is due.
    EXPECT_EQ(only(game.run(jerks(1)), "swing").size(), 1u);
}

TEST_F(Ads, ThePromotedAppOpensOnlyFromFiveSecondsOn) {
    EXPECT_TRUE(only(game.run("wait 4.9\npress promo"), "open_url").empty());
    // The scene's clock runs on between `run` calls: 4.9 s and 0.2 s make 5.1 s, just past the
    // limit.
    auto opened = only(game.run("wait 0.2\npress promo"), "open_url");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["url"], std::string(BuildSettings::store_app_link) + std::string(BuildSettings::promo_id));
}

TEST_F(Ads, SettingsAreAssignedOnCreationAndTheScreenStaysOn) {
    EXPECT_EQ(ADD::promoText, "Skins for Blockvale");
    EXPECT_EQ(ADD::NaBowe, "1");
    EXPECT_EQ(ADD::howmanytimesIntersitital, 5);
    EXPECT_EQ(log_texts(game.events()).front(), "0");
}

TEST_F(Ads, NothingIsShownBeforeTheSdkHasStarted) {
    // Called directly, not by a script line, so what it prints has to be read through `events()`,
    // which returns everything since the start.
    ADD::ShowAdMob();
    auto events = game.events();
    EXPECT_EQ(log_texts(events).back(), "Showing int");
    EXPECT_TRUE(ad_calls(events).empty());
}

TEST_F(Ads, StartingAsksForConsentPreparesAndRequestsOnce) {
    EXPECT_EQ(ad_calls(game.run("ad init")), (std::vector<std::string>{"load_consent_dialog", "show_consent_dialog",
                                                                      "prepare_interstitials", "request_interstitial"}));
    // A second start repeats the consent and prepare calls but adds no second request.
    EXPECT_EQ(ad_calls(game.run("ad init")),
              (std::vector<std::string>{"load_consent_dialog", "show_consent_dialog", "prepare_interstitials"}));
}

TEST_F(Ads, ALoadedInterstitialShowsOnEveryCallAndItsDismissalRequestsTheNext) {
    game.run("ad init\nad loaded");
    ADD::ShowAdMob();
    ADD::ShowAdMob();
    // Four calls from `ad init` and one for each of the two shows; `ad loaded` adds none.
    EXPECT_EQ(ad_calls(game.events()).size(), 6u);
    auto closed = game.run("press ad_close");
    EXPECT_EQ(ad_calls(closed), std::vector<std::string>{"request_interstitial"});
    EXPECT_EQ(log_texts(closed), std::vector<std::string>{"OnInterstitialDismissedEvent"});
    // Two shows still leave only one ad to close, so a second press is an error.
    EXPECT_FALSE(only(game.run("press ad_close"), "error").empty());
    ADD::ShowAdMob();  // the scripted SDK keeps it loaded until a failure
    EXPECT_EQ(ad_calls(game.events()).back(), "show_interstitial");
}

TEST_F(Ads, AFailedLoadShowsNothingAndIsRequestedAgainAfterAGrowingWait) {
    auto failed = game.run("ad init\nad failed no fill");
    EXPECT_EQ(log_texts(failed).back(), "OnInterstitialFailedEvent no fill");
    ADD::ShowAdMob();
    EXPECT_EQ(ad_calls(game.events()).back(), "request_interstitial");  // the first request, nothing shown

    // `run` returns only the new events, so an empty list means no request in that stretch. The
    // retry comes between 14.9 s and 15.1 s after the first failure, and between 29.9 s and 30.1 s
    // after the second.
    EXPECT_TRUE(ad_calls(game.run("wait 14.9")).empty());
    EXPECT_EQ(ad_calls(game.run("wait 0.2")), std::vector<std::string>{"request_interstitial"});
    game.run("ad failed no fill");
    EXPECT_TRUE(ad_calls(game.run("wait 29.9")).empty());
    EXPECT_EQ(ad_calls(game.run("wait 0.2")), std::vector<std::string>{"request_interstitial"});
    game.run("ad loaded");
    ADD::ShowAdMob();
    EXPECT_EQ(ad_calls(game.events()).back(), "show_interstitial");
}

// Shaking under an interstitial gives no swing, no sound and no unit; once it is closed the same
// shaking mines.
TEST(Interstitial, PausesMiningUntilClosed) {
    Scenario game;
    auto events = game.run_file("interstitial_pauses_mining.qs");
    auto shown = std::find_if(events.begin(), events.end(),
                              [](const auto& e) { return e["ev"] == "ad" && e["what"] == "show_interstitial"; });
    // The first state line after the show is dumped while mining is still held off, and it ends
    // the stretch that must be silent. If no show was found, the search starts at the end and the
    // assertion below stops the test before anything is dereferenced.
    auto closed = std::find_if(shown, events.end(), [](const auto& e) { return e["ev"] == "state"; });
    ASSERT_NE(closed, events.end());
    EXPECT_EQ((*closed)["canMine"], false);
    for (auto e = shown; e != closed; ++e)
        EXPECT_TRUE((*e)["ev"] != "swing" && (*e)["ev"] != "sound" && (*e)["ev"] != "collect") << e->dump();
    std::vector<nlohmann::json> after(closed, events.end());
    EXPECT_GE(only(after, "swing").size(), 5u);
    EXPECT_GE(only(after, "collect").size(), 1u);
    EXPECT_EQ(after.back()["canMine"], true);
}

TEST(AdSwipes, OnlyWinnersWhoNeverClickedAnAdHaveTheirSwipesCounted) {
    struct Case {
        int won, clicked;
        int counted;
    };
    // The last case shows that `Won` must be exactly 1: a value of 2 counts nothing.
    for (Case c : {Case{1, 0, 2}, Case{0, 0, 0}, Case{1, 1, 0}, Case{2, 0, 0}}) {
        Scenario game;
        // The preferences are written before the restart, so the new scene starts with them
        // already in the store.
        game.run("pref int Won " + std::to_string(c.won) + "\npref int ClickolNaAd " + std::to_string(c.clicked) +
                 "\nrestart\nswipe left\nframes 1\nswipe up\nframes 1");
        const ADD* add = game.runner().scene().find_first<ADD>().get();
        EXPECT_EQ(add->swipes_counted(), c.counted) << c.won << " " << c.clicked;
    }
}

// The store reset while a winner plays: the swipe counter's handler still goes with the scene.
TEST(AdSwipes, AStoreResetDuringPlayLeavesNoSwipeHandlerBehind) {
    // The bare headless game is used because its input outlives the scene, so the handlers can
    // still be inspected after the scene is destroyed.
    HeadlessGame game;
    game.prefs.set_int("Won", 1);
    game.restart();
    game.frames(2);
    // `Won` is gone before the scene ends, so removing the handler cannot depend on reading it
    // again.
    game.prefs.delete_all();
    game.game.reset();
    EXPECT_TRUE(game.input.SwipeEnd.empty());
}

}  // namespace
