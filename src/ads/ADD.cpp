/*
 * Holds mining while the start-up cover shows, gates the link to the promoted app and counts
 * swipes. Starting takes the hold and launches a timed routine that lifts it and later opens the
 * gate; HideL4ADs does both at once. The swipe handler is added on enabling, if the store allows,
 * and removed on disabling or destruction.
 */
#include "ads/ADD.h"

#include "ads/AdInterstitial.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene.h"
#include "platform/system/log.h"
#include "platform/system/system.h"

void ADD::on_create() {
    Debuging = Debugg;
    start_routine("AdIdGetter", AdIdGetter());
}

qs::Routine ADD::AdIdGetter() {
    MinerStartAd = "2";
    NaAxe = "1";
    NaSworde = "1";
    NaBowe = "1";
    StartGHAd = "0";
    GHLvLs = "1";
    KeywordsToAd = "0";
    // promoID keeps the store identifier the build settings gave it.
    promoText = "Skins for Blockvale";
    sancaNaFin = 0;
    howmanytimesIntersitital = 5;
    qs::log_info(std::to_string(int(sancaNaFin)));
    // This wait is what makes the function a coroutine; without it the body would be an ordinary
    // function returning no Routine.
    co_await qs::next_frame();
}

void ADD::on_start() {
    services().system->keep_screen_on(true);
    GameManager& game = GameManager::Required();
    game.mining.hold(MiningHold::start_cover);
    if (Living4ADs) Living4ADs->set_active(true);
    start_routine("WaitAndHideL4ADs", WaitAndHideL4ADs());
}

qs::Routine ADD::WaitAndHideL4ADs() {
    // Mining is freed at about 1 s and the link at about 1 + 4 = 5 s, unless HideL4ADs came first;
    // HideL4ADs2 then runs a second time.
    co_await qs::wait_seconds(1);
    HideL4ADs2();
    co_await qs::wait_seconds(4);
    GameManager::Required().CanGoToGooHop = true;
}

bool ADD::counts_swipes() const {
    const qs::Prefs& prefs = *services().prefs;
    return prefs.get_int(PrefKeys::Won, 0) == 1 && prefs.get_int(PrefKeys::ClickolNaAd, 0) == 0;
}

void ADD::on_enable() {
    // Checked only here, so a win while enabled starts no counting until the next enabling.
    if (counts_swipes())
        services().input->SwipeEnd.add(this, [this](const qs::Gesture& gesture) { On_SwipeEnd(gesture); });
}

void ADD::on_disable() { UnsubscribeEvent(); }
void ADD::on_destroy() { UnsubscribeEvent(); }

// Removed whatever the store says now: it may have been reset since the handler was added, and a
// handler left on the input hub would outlive this behaviour. Removing one never added does nothing.
void ADD::UnsubscribeEvent() { services().input->SwipeEnd.remove(this); }

void ADD::On_SwipeEnd(const qs::Gesture&) { ++numberOfSwipesForAd; }

void ADD::ShowAdMob() {
    qs::log_info("Showing int");
    AdInterstitial::ShowAdmob();
}

void ADD::ExitAppPlusAD() {
    if (Debuging) qs::log_info("Exiting!");
    services().system->quit();
}

void ADD::Quit() { services().system->quit(); }
void ADD::Quit(qs::Behaviour&, const qs::EventArgs&) { Quit(); }

void ADD::GoToGooHop() {
    // Plain concatenation: store_app_link must end exactly where the identifier begins.
    if (GameManager::Required().CanGoToGooHop) services().system->open_url(store_app_link + promoID);
}

void ADD::HideL4ADs2() {
    GameManager::Required().mining.release(MiningHold::start_cover);
    if (Living4ADs) Living4ADs->set_active(false);
}

void ADD::HideL4ADs(qs::Behaviour&, const qs::EventArgs&) {
    HideL4ADs2();
    GameManager::Required().CanGoToGooHop = true;
}

// Also clears Won and ClickolNaAd, so counts_swipes then reads its defaults and returns false.
void ADD::ResetPP() { services().prefs->delete_all(); }
