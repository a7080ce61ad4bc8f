/*
 * Runs the interstitial cycle from SDK events. Creation registers this object as the live bridge
 * and listens for start, show and dismissal; the SDK's start adds the load and failure handlers
 * and makes the first request. From then on a failure or a dismissal leads to the next request,
 * while the static show path goes through the live bridge.
 */
#include "ads/AdInterstitial.h"

#include <algorithm>

#include "core/game_manager.h"
#include "platform/ads/ads.h"
#include "platform/scene/scene.h"
#include "platform/system/log.h"

namespace {
// The one interstitial bridge of the running scene: the static show operations reach the SDK
// through it.
AdInterstitial* live_bridge = nullptr;
}  // namespace

void AdInterstitial::on_create() {
    // Copies the ad unit now, so the scene must have set it before creation.
    _interstitialAdUnits = {interstitialAdUnit};
    start_routine("AdIdGetter", AdIdGetter());
    _debugging = debuging;
    live_bridge = this;
    qs::Ads& ads = *services().ads;
    ads.Initialized.add(this, [this](const std::string& unit) { onAdSdkInited(unit); });
    // Mining pauses while an interstitial covers the screen, also one still shown from a scene before.
    if (ads.interstitial_shown()) GameManager::Required().mining.hold(MiningHold::interstitial);
    ads.InterstitialShown.add(this, [](const std::string&) { GameManager::Required().mining.hold(MiningHold::interstitial); });
    ads.InterstitialDismissed.add(this, [this](const std::string& unit) { OnInterstitialDismissedEvent(unit); });
}

void AdInterstitial::on_destroy() {
    qs::Ads& ads = *services().ads;
    ads.Initialized.remove(this);
    ads.InterstitialLoaded.remove(this);
    ads.InterstitialFailed.remove(this);
    ads.InterstitialShown.remove(this);
    ads.InterstitialDismissed.remove(this);
    // A newer scene's bridge may already have taken the slot; clearing it then would cut off its
    // shows.
    if (live_bridge == this) live_bridge = nullptr;
}

qs::Routine AdInterstitial::AdIdGetter() { co_await qs::next_frame(); }

void AdInterstitial::onAdSdkInited(const std::string&) {
    qs::log_info("onAdSdkInited");
    qs::Ads& ads = *services().ads;
    ads.load_consent_dialog();
    ads.show_consent_dialog();
    ads.prepare_interstitials(_interstitialAdUnits);
    // A repeated start signal goes through consent and preparation again but adds no second
    // handlers or request.
    if (subbed) return;
    ads.InterstitialLoaded.add(this, [this](const std::string& unit) { OnInterstitialLoadedEvent(unit); });
    ads.InterstitialFailed.add(
        this, [this](const std::string& unit, const std::string& error) { OnInterstitialFailedEvent(unit, error); });
    request();
    subbed = true;
}

void AdInterstitial::request() { services().ads->request_interstitial(interstitialAdUnit, "", ""); }

void AdInterstitial::OnInterstitialLoadedEvent(const std::string&) {
    qs::log_info("OnInterstitialLoadedEvent");
    // A load ends the run of failures, so the next failure waits 15 seconds again.
    retry_seconds = first_retry_seconds;
}

void AdInterstitial::OnInterstitialFailedEvent(const std::string&, const std::string& error) {
    qs::log_info("OnInterstitialFailedEvent " + error);
    // Drops a retry still waiting, so failures in quick succession leave one pending request.
    stop_routine("RetryAfterFailure");
    start_routine("RetryAfterFailure", RetryAfterFailure(retry_seconds));
    // Doubled after the routine took its value: successive failures wait 15, 30, 60, 120, then 240
    // seconds from there on.
    retry_seconds = std::min(retry_seconds * 2, longest_retry_seconds);
}

qs::Routine AdInterstitial::RetryAfterFailure(double seconds) {
    co_await qs::wait_seconds(seconds);
    request();
}

void AdInterstitial::OnInterstitialDismissedEvent(const std::string&) {
    qs::log_info("OnInterstitialDismissedEvent");
    // Pairs with the hold taken when the ad was shown; without it mining would stay paused.
    GameManager::Required().mining.release(MiningHold::interstitial);
    request();
}

void AdInterstitial::show(const char* log_line) {
    // Whether one is loaded is the SDK's to say: it may have loaded it for the scene before.
    if (live_bridge && live_bridge->services().ads->interstitial_loaded(interstitialAdUnit))
        live_bridge->services().ads->show_interstitial(interstitialAdUnit);
    // Logged whether or not an ad was ready to show.
    if (_debugging) qs::log_info(log_line);
}

void AdInterstitial::ShowAdmob() { show("Showing Admob from ShowAdmob ()"); }
void AdInterstitial::ShowAdmobPublic() { show("Showing Admob from ShowAdmobPublic ()"); }
