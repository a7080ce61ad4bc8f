// Our own house-ad SDK, the advertising backend of the desktop and the web. Implements: starting by
// itself a little after launch, a consent dialog whose answer it keeps apart from the game's store
// (see consent_keeper.h), loading an interstitial a little after it is asked for, and showing it
// full-screen with the promoted app's card until the player closes it. Does not: fetch ads from a network,
// draw anything (the app draws `overlay()`), or follow a press on the card.
//
// Its clock is the game's: the app calls `update` once a frame with the frame time, and every
// event is raised from there or from the player's answers, on the main thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ads.h"
#include "platform/ads/consent_keeper.h"

namespace qs {

class HouseAds : public Ads {
public:
    struct Timing {
        double start_seconds = 1.5;  // from the first update to the initialised event
        double load_seconds = 2.0;   // from a request to the loaded event
    };
    // What the interstitial shows: the promoted app's picture and one line about it.
    struct Card {
        std::string picture_path;
        std::string line;
    };
    enum class Overlay { None, Consent, Interstitial };

    // `consent_path`: the file that keeps the player's answer; read at once.
    HouseAds(std::string consent_path, Card card, Timing timing);
    // The answer kept where `consent_keeper` keeps it; read at once.
    HouseAds(std::unique_ptr<ConsentKeeper> consent_keeper, Card card, Timing timing);

    void update(double frame_time);

    void load_consent_dialog() override;
    void show_consent_dialog() override;
    void prepare_interstitials(const std::vector<std::string>& ad_units) override;
    void request_interstitial(const std::string& ad_unit, const std::string& keywords,
                              const std::string& user_data_keywords) override;
    void show_interstitial(const std::string& ad_unit) override;
    bool interstitial_loaded(const std::string& ad_unit) const override { return loaded_unit_ == ad_unit; }
    bool interstitial_shown() const override { return !shown_unit_.empty(); }

    // The player's side.
    Overlay overlay() const;
    void answer_consent(bool personalised);  // closes the dialog and remembers the answer
    bool close_interstitial();               // false when none is shown; raises the dismissed event
    std::optional<bool> consent() const { return consent_; }
    const Card& card() const { return card_; }

private:
    bool prepared(const std::string& ad_unit) const;
    void remember_consent() const;

    std::unique_ptr<ConsentKeeper> consent_keeper_;
    Card card_;
    Timing timing_;
    std::optional<bool> consent_;   // personalised ads allowed; none until answered
    double until_started_;          // negative once the initialised event has been raised
    std::vector<std::string> prepared_units_;
    std::string loading_unit_;      // empty when no request is pending
    double until_loaded_ = 0;
    std::string loaded_unit_;       // empty when none is loaded
    std::string shown_unit_;        // empty when none is shown
    bool consent_shown_ = false;
    bool show_after_consent_ = false;
};

}  // namespace qs
