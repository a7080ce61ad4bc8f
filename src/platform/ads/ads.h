// The advertising SDK as the game sees it: it starts by itself and says so through `Initialized`;
// the game then asks for the consent dialog, prepares its interstitial ad units, requests an
// interstitial and shows it once loaded, saying when it is on screen and when it is closed. Every
// event is raised on the main thread.
#pragma once

#include <string>
#include <vector>

#include "platform/events/event.h"

namespace qs {

class Ads {
public:
    virtual ~Ads() = default;

    virtual void load_consent_dialog() = 0;
    virtual void show_consent_dialog() = 0;
    virtual void prepare_interstitials(const std::vector<std::string>& ad_units) = 0;
    virtual void request_interstitial(const std::string& ad_unit, const std::string& keywords,
                                      const std::string& user_data_keywords) = 0;
    virtual void show_interstitial(const std::string& ad_unit) = 0;
    // The SDK is the program's, not the scene's: an interstitial it holds loaded or on screen stays
    // so across a new scene, which asks it here.
    virtual bool interstitial_loaded(const std::string& ad_unit) const = 0;
    virtual bool interstitial_shown() const = 0;

    Event<const std::string& /*ad unit*/> Initialized;
    Event<const std::string& /*ad unit*/> InterstitialLoaded;
    Event<const std::string& /*ad unit*/, const std::string& /*error*/> InterstitialFailed;
    Event<const std::string& /*ad unit*/> InterstitialShown;
    Event<const std::string& /*ad unit*/> InterstitialDismissed;
};

}  // namespace qs
