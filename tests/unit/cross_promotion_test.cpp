// The promotion picture and line, on the canned net backend.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ads/ADD.h"
#include "ads/CrossPromotion.h"
#include "platform/net/canned_net.h"
#include "platform/render/ui.h"
#include "platform/scene/scene.h"
#include "support/log_capture.h"

namespace {

// Under the top-level domain kept for tests: a real address as far as the game can tell.
constexpr const char* link = "https://promo.quakestone.test/p.png";

// Each test runs against a fresh scene whose two images both start on scene_picture, so comparing
// sprite addresses tells whether the routine touched them. The canned net stands in for downloads:
// it answers from its pictures map and records every address asked for.
class Promotion : public ::testing::Test {
protected:
    void SetUp() override {
        ADD::NaAxe = ADD::NaSworde = ADD::NaBowe = "1";  // as the advertising behaviour assigns them
        ADD::promoText = "Skins for Blockvale";
        auto& holder = scene.create("promo");
        you_won = &scene.add<qs::UiImage>(holder);
        promo = &scene.add<qs::UiImage>(scene.create("corner"));
        text = &scene.add<qs::UiText>(holder);
        you_won->sprite = promo->sprite = &scene_picture;
        promotion = &scene.add<CrossPromotion>(holder);
        promotion->picture_link = link;
        promotion->YouWonImage = you_won;
        promotion->PromoImage = promo;
        promotion->YouWonText = text;
        scene.load();
    }
    // The flags are static members of ADD and outlive the fixture, so they are emptied here.
    // Otherwise later tests in the same process would start with them set.
    void TearDown() override { ADD::NaAxe = ADD::NaSworde = ADD::NaBowe = ""; }
    void run() {
        // The routine is driven by hand, and the three frames give it room to get past its wait
        // for the download. With answers held back it is still waiting when run() returns.
        promotion->start_routine("PromoImageDownload", promotion->PromoImageDownload());
        for (int i = 0; i < 3; ++i) scene.step(1.0 / 60);
    }

    // Declared before the scene, which holds a pointer to it. Members are destroyed in reverse
    // order, so the net outlives the scene.
    qs::CannedNet net;
    qs::Scene scene{qs::Services{.net = &net}};
    qs::Sprite scene_picture{"promo", "ui/promo.png", 512, 256, nullptr};
    qs::UiImage* you_won = nullptr;
    qs::UiImage* promo = nullptr;
    qs::UiText* text = nullptr;
    CrossPromotion* promotion = nullptr;
};

TEST_F(Promotion, ADownloadedPictureGoesToBothImagesAndTheLineIsWritten) {
    // 3 x 2 pixels at four bytes each make the 24 bytes.
    auto picture = std::make_shared<qs::Picture>(qs::Picture{3, 2, std::vector<unsigned char>(24, 9)});
    net.pictures[link] = picture;
    run();
    ASSERT_NE(you_won->sprite, &scene_picture);
    // Both images must point at the same new sprite, and that sprite must share the canned
    // picture's pixels; equal contents in a copy would not pass.
    EXPECT_EQ(you_won->sprite, promo->sprite);
    EXPECT_EQ(you_won->sprite->pixels, picture);
    EXPECT_EQ(you_won->sprite->width, 3);
    EXPECT_EQ(you_won->sprite->height, 2);
    EXPECT_EQ(text->text, "If you ever get bored check out Skins for Blockvale.");
}

// Nothing is put in net.pictures, so the request for the link fails. It is still recorded, exactly
// once, which tells this case from one where no download was tried.
TEST_F(Promotion, AFailedDownloadLeavesTheImagesAsTheyWereAndStillWritesTheLine) {
    run();
    EXPECT_EQ(net.requested, std::vector<std::string>{link});
    EXPECT_EQ(you_won->sprite, &scene_picture);
    EXPECT_EQ(promo->sprite, &scene_picture);
    EXPECT_EQ(text->text, "If you ever get bored check out Skins for Blockvale.");
}

TEST_F(Promotion, WithEveryFlagEmptyNothingIsDownloadedOrChanged) {
    ADD::NaAxe = ADD::NaSworde = ADD::NaBowe = "";
    run();
    EXPECT_TRUE(net.requested.empty());
    EXPECT_EQ(you_won->sprite, &scene_picture);
    EXPECT_EQ(text->text, "");
}

// NaSworde alone stays set. With answer_at_once off, the request must be made once and not
// repeated over the three frames, and the text stays empty until answer_pending() delivers the
// picture. Two more frames then let the routine finish.
TEST_F(Promotion, OneFlagIsEnoughAndTheRoutineWaitsForTheDownload) {
    ADD::NaAxe = ADD::NaBowe = "";
    net.answer_at_once = false;
    net.pictures[link] = std::make_shared<qs::Picture>(qs::Picture{1, 1, std::vector<unsigned char>(4, 1)});
    run();
    EXPECT_EQ(net.requested.size(), 1u);
    EXPECT_EQ(text->text, "");  // still waiting
    net.answer_pending();
    for (int i = 0; i < 2; ++i) scene.step(1.0 / 60);
    EXPECT_NE(promo->sprite, &scene_picture);
    EXPECT_EQ(text->text, "If you ever get bored check out Skins for Blockvale.");
}

TEST_F(Promotion, APlaceholderAddressIsNeverAskedForAndTheLogSaysWhy) {
    promotion->picture_link = "https://promo.quakestone.example/skins.png";
    // The capture must exist before run(), since the line it checks is logged while the routine
    // runs.
    LogCapture log;
    run();
    EXPECT_TRUE(net.requested.empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("https://promo.quakestone.example/skins.png is a placeholder address"), std::string::npos)
        << log.lines[0];
    EXPECT_EQ(you_won->sprite, &scene_picture);
}

TEST(PlaceholderAddress, OnlyHostsUnderTheReservedExampleDomainArePlaceholders) {
    for (const auto& [url, placeholder] : std::vector<std::pair<std::string, bool>>{
             {"https://promo.quakestone.example/skins.png", true},
             {"https://EXAMPLE", true},
             {"http://user@promo.example.:8080/a?b#c", true},
             {"https://promo.quakestone.test/p.png", false},
             {"https://example.quakestone.org/example", false},
             {"https://notexample/p.png", false},
             {"https://promo.example.net/?q=.example", false},
             {"", false},
         })
        EXPECT_EQ(qs::is_placeholder_address(url), placeholder) << url;
}

}  // namespace
