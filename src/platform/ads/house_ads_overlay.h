// Draws the house-ad SDK's overlay over the game's frame with either app's renderer (its consent
// dialog, or its interstitial with the promoted app's card and a close button), with the places that
// take presses: the whole layout while one is shown, so the game underneath gets none of them, and
// its buttons as controls the app binds by these names.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/ads/house_ads.h"
#include "platform/render/box_drawing.h"
#include "platform/render/ui_text.h"

// What of a shown interstitial takes presses: the whole layout, and its close button as `ad_close`.
// The overlay adds them when it draws one; the runner, whose scripted SDK draws nothing, adds them too.
void add_interstitial_places(qs::BoxDrawing& drawing);

class HouseAdsOverlay {
public:
    HouseAdsOverlay(qs::HouseAds& ads, qs::BoxDrawing& drawing, const std::string& asset_dir);

    static constexpr std::string_view close_control = "ad_close";
    static constexpr std::string_view yes_control = "ads_consent_yes";
    static constexpr std::string_view no_control = "ads_consent_no";
    static constexpr std::array<std::string_view, 3> controls{close_control, yes_control, no_control};

    void draw();
    // A press of one of its controls: false when it is not shown or the name is not its own.
    bool press(std::string_view control);

private:
    void draw_consent();
    void draw_interstitial();

    qs::HouseAds& ads_;
    qs::BoxDrawing& drawing_;
    std::string close_picture_;
    qs::UiText title_, question_, yes_, no_, ad_mark_, card_line_;
};
