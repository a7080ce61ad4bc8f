// What the house ads' interstitial shows in both apps: the promoted app's picture and a line about it.
#pragma once

#include <string>

#include "platform/ads/house_ads.h"

inline qs::HouseAds::Card house_ad_card(const std::string& asset_dir) {
    return {asset_dir + "/ui/promo.png", "Skins for Blockvale: dress up your miner, free on the store"};
}
