/*
 * Sets `showing_` before raising each event, so a handler that asks already sees the new state;
 * events carry `ad_unit`, not the argument.
 */
#include "platform/ads/scripted_ads.h"

namespace qs {

void ScriptedAds::show_interstitial(const std::string&) {
    report("show_interstitial");
    showing_ = true;
    InterstitialShown.raise(ad_unit);
}

void ScriptedAds::dismiss() {
    showing_ = false;
    InterstitialDismissed.raise(ad_unit);
}

bool ScriptedAds::close() {
    if (!showing_) return false;
    dismiss();
    return true;
}

}  // namespace qs
