/*
 * Runs the ad life cycle on two countdowns and three unit names. A requested unit's name moves
 * from `loading_unit_` to `loaded_unit_` when `update` has counted the load time down, then to
 * `shown_unit_`, and closing clears it. An empty name means that stage is free. The consent dialog
 * runs beside this: while it is up, showing is put off, and the answer releases it.
 */
#include "platform/ads/house_ads.h"

#include <algorithm>

#include "platform/system/log.h"

namespace qs {
namespace {

constexpr const char* personalised_answer = "personalised";
constexpr const char* not_personalised_answer = "not personalised";

// The kept answer, or none when nothing is kept or it holds something else.
std::optional<bool> read_consent(const ConsentKeeper& keeper) {
    std::optional<std::string> answer = keeper.read();
    if (!answer) return std::nullopt;
    if (*answer == personalised_answer) return true;
    if (*answer == not_personalised_answer) return false;
    log_warning("house ads: the consent kept in " + keeper.where() + " holds no answer; asking again");
    return std::nullopt;
}

}  // namespace

HouseAds::HouseAds(std::string consent_path, Card card, Timing timing)
    : HouseAds(std::make_unique<FileConsentKeeper>(std::move(consent_path)), std::move(card), timing) {}

// The keeper must not be null: it is read here, which works because `consent_keeper_` is declared,
// and so initialised, before `consent_`.
HouseAds::HouseAds(std::unique_ptr<ConsentKeeper> consent_keeper, Card card, Timing timing)
    : consent_keeper_(std::move(consent_keeper)),
      card_(std::move(card)),
      timing_(timing),
      consent_(read_consent(*consent_keeper_)),
      until_started_(timing.start_seconds) {}

void HouseAds::update(double frame_time) {
    if (until_started_ >= 0) {
        until_started_ -= frame_time;
        if (until_started_ < 0) Initialized.raise("house");
    }
    if (!loading_unit_.empty()) {
        until_loaded_ -= frame_time;
        if (until_loaded_ <= 0) {
            // The name moves on before the event, so a handler can show the interstitial at once.
            loaded_unit_ = loading_unit_;
            loading_unit_.clear();
            InterstitialLoaded.raise(loaded_unit_);
        }
    }
}

void HouseAds::load_consent_dialog() { consent_ = read_consent(*consent_keeper_); }

// A player who has answered once is not asked again.
void HouseAds::show_consent_dialog() {
    if (!consent_) consent_shown_ = true;
}

void HouseAds::prepare_interstitials(const std::vector<std::string>& ad_units) {
    for (const std::string& unit : ad_units)
        if (!prepared(unit)) prepared_units_.push_back(unit);
}

bool HouseAds::prepared(const std::string& ad_unit) const {
    return std::find(prepared_units_.begin(), prepared_units_.end(), ad_unit) != prepared_units_.end();
}

void HouseAds::request_interstitial(const std::string& ad_unit, const std::string&, const std::string&) {
    if (!prepared(ad_unit)) {
        InterstitialFailed.raise(ad_unit, "the ad unit was not prepared");
        return;
    }
    // While one unit loads, a request for any other is dropped without an event. With a unit
    // loaded, a request for a different one goes ahead and replaces it on arrival.
    if (!loading_unit_.empty() || loaded_unit_ == ad_unit) return;  // one is on its way or ready
    loading_unit_ = ad_unit;
    until_loaded_ = timing_.load_seconds;
}

// A loaded interstitial is shown once; asked for while the consent dialog is up, it follows the answer.
void HouseAds::show_interstitial(const std::string& ad_unit) {
    if (loaded_unit_ != ad_unit || !shown_unit_.empty()) return;
    if (consent_shown_) {
        show_after_consent_ = true;
        return;
    }
    // Emptying `loaded_unit_` lets the same unit be requested again while it is still on screen.
    shown_unit_ = loaded_unit_;
    loaded_unit_.clear();
    InterstitialShown.raise(shown_unit_);
}

HouseAds::Overlay HouseAds::overlay() const {
    if (consent_shown_) return Overlay::Consent;
    if (!shown_unit_.empty()) return Overlay::Interstitial;
    return Overlay::None;
}

void HouseAds::answer_consent(bool personalised) {
    if (!consent_shown_) return;
    // Cleared before the postponed show below, which would otherwise only be postponed again.
    consent_shown_ = false;
    consent_ = personalised;
    remember_consent();
    if (show_after_consent_) {
        show_after_consent_ = false;
        show_interstitial(loaded_unit_);
    }
}

// A failure only means the player is asked again at the next start.
void HouseAds::remember_consent() const {
    // Needs `consent_` to be set; the one caller assigns it just before.
    std::string failure = consent_keeper_->write(*consent_ ? personalised_answer : not_personalised_answer);
    if (!failure.empty())
        log_error("house ads: cannot keep the consent answer in " + consent_keeper_->where() + ": " + failure);
}

bool HouseAds::close_interstitial() {
    if (shown_unit_.empty()) return false;
    // The name is taken out first, so handlers find nothing shown and can show the next one. The
    // clear is needed because a moved-from string may still hold text.
    std::string closed = std::move(shown_unit_);
    shown_unit_.clear();
    InterstitialDismissed.raise(closed);
    return true;
}

}  // namespace qs
