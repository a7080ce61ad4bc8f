// The house-ad SDK on its own, with the test as its clock: start, consent kept in its own file,
// loading after a delay, showing once, closing.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/ads/house_ads.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using Overlay = qs::HouseAds::Overlay;

// The tests turn the clock themselves by calling update in small steps, count the events they hear
// and ask which overlay covers the screen. An interstitial goes through a fixed path: its unit is
// prepared, then requested, loads after a delay, is shown and is closed, with the same unit name
// at each step. The consent dialog shares the overlay with it and goes first. The answer lives in
// a file, so a second instance on the same path acts as the next start of the app.
constexpr const char* unit = "5c1e0f3a9b7d42e68a0c4f1b2d3e9a77";

// Counts instead of flags, so an event raised twice is noticed. The failures keep the reason given
// with each.
struct Heard {
    int initialised = 0, loaded = 0, dismissed = 0;
    std::vector<std::string> failures;
};

// A new fixture is made for each test, so the folder is empty and the counts are zero at the
// beginning. The listeners point into the fixture, which outlives the instances held in the test
// bodies.
class HouseAdsTest : public ::testing::Test {
protected:
    // Uses a start delay of 1.5 seconds and a loading delay of 2, the limits the tests step
    // around. The counts are not cleared here, so two starts in one test add up.
    std::unique_ptr<qs::HouseAds> start(const std::string& consent_path) {
        auto ads = std::make_unique<qs::HouseAds>(consent_path, qs::HouseAds::Card{"promo.png", "Try it"},
                                                  qs::HouseAds::Timing{1.5, 2.0});
        ads->Initialized.add(this, [this](const std::string&) { ++heard.initialised; });
        ads->InterstitialLoaded.add(this, [this](const std::string&) { ++heard.loaded; });
        ads->InterstitialDismissed.add(this, [this](const std::string&) { ++heard.dismissed; });
        ads->InterstitialFailed.add(this, [this](const std::string&, const std::string& error) {
            heard.failures.push_back(error);
        });
        return ads;
    }
    static void play(qs::HouseAds& ads, double seconds) {
        // The small margin stops rounding from adding a step: ten times 0.1 sums to slightly less
        // than 1, and a plain comparison would then run an eleventh step for one second.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) ads.update(0.1);
    }
    // Started, consent answered, the unit prepared and an interstitial loaded.
    std::unique_ptr<qs::HouseAds> loaded() {
        auto ads = start(folder.file("consent"));
        // 1.6 seconds passes the start delay, and the 2.1 further down passes the loading delay.
        // The consent is answered in between, as an open dialog would hold the interstitial back.
        play(*ads, 1.6);
        ads->show_consent_dialog();
        ads->answer_consent(false);
        ads->prepare_interstitials({unit});
        ads->request_interstitial(unit, "", "");
        play(*ads, 2.1);
        return ads;
    }

    TempDir folder;
    Heard heard;
};

TEST_F(HouseAdsTest, ReportsItselfInitialisedOnceAfterItsStartDelay) {
    auto ads = start(folder.file("consent"));
    play(*ads, 1.4);
    EXPECT_EQ(heard.initialised, 0);
    play(*ads, 0.2);
    EXPECT_EQ(heard.initialised, 1);
    play(*ads, 10);
    EXPECT_EQ(heard.initialised, 1);
}

TEST_F(HouseAdsTest, TheConsentAnswerIsKeptInItsOwnFileAndNotAskedAgain) {
    // A stored refusal has to count as an answer just like a yes, so both are tried. Each has its
    // own file, or the first answer would keep the second dialog from opening.
    for (bool personalised : {true, false}) {
        std::string path = folder.file(personalised ? "yes" : "no");
        auto first = start(path);
        first->load_consent_dialog();
        first->show_consent_dialog();
        EXPECT_EQ(first->overlay(), Overlay::Consent);
        first->answer_consent(personalised);
        EXPECT_EQ(first->overlay(), Overlay::None);

        auto second = start(path);
        second->load_consent_dialog();
        second->show_consent_dialog();
        EXPECT_EQ(second->overlay(), Overlay::None) << personalised;
        // An empty answer equals neither true nor false, so this also fails if nothing was read
        // back.
        EXPECT_EQ(second->consent(), personalised);
    }
}

TEST_F(HouseAdsTest, AConsentFileWithoutAnAnswerAsksAgain) {
    std::ofstream(folder.file("consent")) << "maybe\n";
    LogCapture log;
    auto ads = start(folder.file("consent"));
    ads->show_consent_dialog();
    EXPECT_EQ(ads->overlay(), Overlay::Consent);
    // An unknown word is treated as no answer at all and not as a refusal.
    EXPECT_FALSE(ads->consent().has_value());
}

TEST_F(HouseAdsTest, AnAnswerThatCannotBeKeptClosesTheDialogAndIsAskedForAtTheNextStart) {
    // The folder in this path does not exist, so the file cannot be created.
    std::string path = folder.file("missing-folder/consent");
    LogCapture log;
    auto first = start(path);
    first->show_consent_dialog();
    first->answer_consent(true);
    EXPECT_EQ(first->overlay(), Overlay::None);
    // The one line comes from the failed write; starting without a consent file is silent.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("cannot keep the consent answer"), std::string::npos);
    auto second = start(path);
    second->show_consent_dialog();
    EXPECT_EQ(second->overlay(), Overlay::Consent);
}

TEST_F(HouseAdsTest, ARequestLoadsAfterItsDelayAndAShownAdClosesIntoTheDismissedEvent) {
    auto ads = start(folder.file("consent"));
    ads->prepare_interstitials({unit});
    // The request does not wait for the start delay. Its two seconds run from here: nothing after
    // 1.9, loaded after 2.1.
    ads->request_interstitial(unit, "", "");
    ads->show_interstitial(unit);
    EXPECT_EQ(ads->overlay(), Overlay::None);  // nothing loaded yet
    play(*ads, 1.9);
    EXPECT_EQ(heard.loaded, 0);
    play(*ads, 0.2);
    EXPECT_EQ(heard.loaded, 1);

    ads->show_interstitial(unit);
    EXPECT_EQ(ads->overlay(), Overlay::Interstitial);
    EXPECT_TRUE(ads->close_interstitial());
    EXPECT_EQ(heard.dismissed, 1);
    EXPECT_EQ(ads->overlay(), Overlay::None);
    EXPECT_FALSE(ads->close_interstitial());
}

TEST_F(HouseAdsTest, AnInterstitialIsShownOnceForEachLoad) {
    auto ads = loaded();
    ads->show_interstitial(unit);
    ads->close_interstitial();
    // The first showing used up the loaded ad, so this call opens nothing until another request
    // has loaded.
    ads->show_interstitial(unit);
    EXPECT_EQ(ads->overlay(), Overlay::None);
    ads->request_interstitial(unit, "", "");
    play(*ads, 2.1);
    ads->show_interstitial(unit);
    EXPECT_EQ(ads->overlay(), Overlay::Interstitial);
}

TEST_F(HouseAdsTest, AnUnpreparedAdUnitFailsWithAReason) {
    auto ads = start(folder.file("consent"));
    ads->request_interstitial("other", "", "");
    // The failure is heard inside the request itself, before any time has passed. The five seconds
    // afterwards show that the refused request does not load later on.
    EXPECT_EQ(heard.failures, std::vector<std::string>{"the ad unit was not prepared"});
    play(*ads, 5);
    EXPECT_EQ(heard.loaded, 0);
}

TEST_F(HouseAdsTest, AnInterstitialAskedForDuringTheConsentDialogFollowsTheAnswer) {
    auto ads = start(folder.file("consent"));
    ads->prepare_interstitials({unit});
    ads->request_interstitial(unit, "", "");
    play(*ads, 2.1);
    ads->show_consent_dialog();
    // The dialog keeps the screen, but the call is remembered: the answer opens the interstitial
    // without a second call.
    ads->show_interstitial(unit);
    EXPECT_EQ(ads->overlay(), Overlay::Consent);
    ads->answer_consent(true);
    EXPECT_EQ(ads->overlay(), Overlay::Interstitial);
}

}  // namespace
