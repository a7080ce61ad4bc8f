// Draws the house-ad SDK's overlay over the game's frame with either app's renderer (its consent
// dialog, or its interstitial with the promoted app's card and a close button) and takes the
// pointer's presses first while one is shown: the game underneath gets none of them.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/ads/house_ads.h"
#include "platform/render/box_drawing.h"
#include "platform/render/ui_text.h"

class HouseAdsOverlay {
public:
    HouseAdsOverlay(qs::HouseAds& ads, qs::BoxDrawing& drawing, const std::string& asset_dir);

    void draw();
    // A press at a point of the reference layout: true when the overlay is shown and took it.
    bool press(glm::vec2 at);

private:
    void draw_consent();
    void draw_interstitial();

    qs::HouseAds& ads_;
    qs::BoxDrawing& drawing_;
    std::string close_picture_;
    qs::UiText title_, question_, yes_, no_, ad_mark_, card_line_;
};
