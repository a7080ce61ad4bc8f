// Sharing, rating and the credits' links on the runner.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/services.h"
#include "platform/share/recorded_share.h"
#include "scene/build_settings.h"
#include "support/scenario.h"
#include "ui/share.h"

namespace {

// Presses the share, rate and credits controls and checks what reaches the platform: the shared
// texts, the opened links and the log lines, which this helper picks out of a run's events in
// order. The share class is looked up by the end of the first frame, so the share tests run a
// frame before they press.
std::vector<std::string> logged(const std::vector<nlohmann::json>& events) {
    return texts_of(events, "log", "text");
}

TEST(Sharing, HandsOverTheHeadlineTheSubjectAndTheRecommendationEndingInTheStoreLink) {
    Scenario game;
    game.run("frames 1");
    auto events = game.run("press share");
    auto shared = only(events, "share");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0]["headline"], "Mining - Quakestone");
    EXPECT_EQ(shared[0]["subject"], "Mining - Quakestone");
    EXPECT_EQ(shared[0]["text"], "Wow it feels like real Blockvale mining. \n Check it out Mining - Quakestone " +
                                     std::string(BuildSettings::game_store_link));
    // Compared as a whole list. The line about the class lookup belongs to the earlier run, so it
    // is not among these.
    EXPECT_EQ(logged(events), (std::vector<std::string>{"share call start", "share call end"}));
}

TEST(Sharing, TheSubjectIsFixedWhateverTheTitle) {
    Scenario game;
    game.run("frames 1");
    // Changed after the first frame, so the headline has to be read from the title at the press.
    game.runner().scene().find_first<Share>()->title = "Look";
    auto shared = only(game.run("press share"), "share");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0]["headline"], "Look");
    EXPECT_EQ(shared[0]["subject"], "Mining - Quakestone");
}

TEST(Sharing, TheClassIsReachedBeforeTheFirstFrameAndAnUnreachableOneSharesNothing) {
    Scenario game;
    auto has = [](const std::vector<std::string>& lines, const char* line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has(logged(game.run("frames 1")), "sharePluginClass is not null"));
    auto& share = dynamic_cast<qs::RecordedShare&>(*game.runner().scene().services().share);
    // The lookup is done when the scene starts, so the new name shows up after the restart below;
    // the share service keeps it across that restart.
    share.available_class = "some.other.Plugin";
    EXPECT_TRUE(has(logged(game.run("restart\nframes 1")), "sharePluginClass is null"));
    auto events = game.run("press share\npress share");
    EXPECT_TRUE(only(events, "share").empty());
    // Both presses log their start and end although nothing is shared, so a failed share does not
    // block the next one.
    EXPECT_EQ(logged(events), (std::vector<std::string>{"share call start", "share call end", "share call start",
                                                         "share call end"}));
}

TEST(Links, RatingAndTheCreditsOpenTheirLinks) {
    struct Case {
        const char* control;
        std::string_view url;
    };
    for (Case c : {Case{"rate", BuildSettings::game_store_link}, Case{"credits_folded_ink", BuildSettings::folded_ink_link},
                   Case{"credits_tarn", BuildSettings::tarn_link}}) {
        // A new game for each link, so the single open_url can come from this press alone.
        Scenario game;
        auto opened = only(game.run(std::string("press ") + c.control), "open_url");
        ASSERT_EQ(opened.size(), 1u) << c.control;
        EXPECT_EQ(opened[0]["url"], c.url);
    }
}

TEST(Links, TheCreditsPanelOpensAndShuts) {
    Scenario game;
    EXPECT_EQ(game.run("press credits\ndump").back()["active"]["CreditsPanel"], true);
    EXPECT_EQ(game.run("press credits\ndump").back()["active"]["CreditsPanel"], false);
}

}  // namespace
