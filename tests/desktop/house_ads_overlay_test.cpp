// The house ads' overlay on SDL's software renderer (no window needed): what it draws over the
// frame, and that it takes every press while shown and passes them on otherwise.
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <memory>

#include "platform/ads/house_ads_overlay.h"
#include "platform/render/sdl_renderer.h"
#include "platform/scene/scene.h"
#include "support/temp_dir.h"

namespace {

constexpr const char* unit = "unit";

class HouseAdsOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        drawing = std::make_unique<qs::SdlRenderer>(renderer, QS_ASSET_DIR);
        overlay = std::make_unique<HouseAdsOverlay>(ads, *drawing, QS_ASSET_DIR);
        ads.InterstitialDismissed.add(this, [this](const std::string&) { ++dismissed; });
    }
    void TearDown() override {
        overlay.reset();
        drawing.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // The frame as the desktop game draws it: the scene, then the overlay.
    void draw() {
        drawing->list_scene(empty_scene);
        overlay->draw();
        drawing->render(false);
    }
    // The colour at a point of the reference layout (the surface is half its size).
    // The control a press at a point of the layout lands on: "none" where nothing takes it, "" where
    // something takes it without acting.
    std::string hit(glm::vec2 point) const {
        const qs::HitRegion* region = drawing->list().hit_at(point);
        return region ? std::string(region->control) : "none";
    }
    SDL_Color at(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + (y / 2) * surface->pitch;
        const Uint8* pixel = row + (x / 2) * 4;
        return SDL_Color{pixel[0], pixel[1], pixel[2], pixel[3]};
    }
    void show_interstitial() {
        ads.prepare_interstitials({unit});
        ads.request_interstitial(unit, "", "");
        ads.update(2.5);
        ads.show_interstitial(unit);
    }

    TempDir folder;
    qs::HouseAds ads{folder.file("consent"), {std::string(QS_ASSET_DIR) + "/ui/promo.png", "Try it"}, {0.1, 2.0}};
    qs::Scene empty_scene{qs::Services{}};
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<qs::SdlRenderer> drawing;
    std::unique_ptr<HouseAdsOverlay> overlay;
    int dismissed = 0;
};

TEST_F(HouseAdsOverlayTest, NothingShownTakesNoPress) {
    draw();
    EXPECT_EQ(hit({540, 960}), "none");
    EXPECT_FALSE(overlay->press(HouseAdsOverlay::close_control));
}

TEST_F(HouseAdsOverlayTest, TheConsentDialogTakesEveryPressAndItsButtonsAnswer) {
    ads.show_consent_dialog();
    draw();
    SDL_Color yes = at(200, 1180);  // beside its caption
    EXPECT_EQ((std::array<int, 3>{yes.r, yes.g, yes.b}), (std::array<int, 3>{61, 140, 77}));

    EXPECT_EQ(hit({540, 300}), "");  // beside the dialog: taken, nothing answered
    EXPECT_EQ(hit({320, 1180}), HouseAdsOverlay::yes_control);
    ASSERT_EQ(hit({760, 1180}), HouseAdsOverlay::no_control);
    EXPECT_TRUE(overlay->press(HouseAdsOverlay::no_control));
    EXPECT_EQ(ads.overlay(), qs::HouseAds::Overlay::None);
    EXPECT_EQ(ads.consent(), false);
}

TEST_F(HouseAdsOverlayTest, TheInterstitialFillsTheScreenAndOnlyItsCloseButtonCloses) {
    show_interstitial();
    draw();
    SDL_Color bottom = at(540, 1800);
    EXPECT_EQ((std::array<int, 3>{bottom.r, bottom.g, bottom.b}), (std::array<int, 3>{15, 18, 26}));

    EXPECT_EQ(hit({540, 860}), "");  // the card
    ASSERT_EQ(hit({970, 110}), HouseAdsOverlay::close_control);
    EXPECT_TRUE(overlay->press(HouseAdsOverlay::close_control));
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(overlay->press(HouseAdsOverlay::close_control));
}

}  // namespace
