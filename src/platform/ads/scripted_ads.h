// The advertising SDK of the runner and the tests: it does what the script says (start, load,
// fail, dismiss) and reports every call the game makes. A shown interstitial stays on screen until
// `close` dismisses it.
#pragma once

#include <functional>
#include <string>

#include "platform/ads/ads.h"

namespace qs {

class ScriptedAds : public Ads {
public:
    std::function<void(std::string_view call)> on_call;

    void load_consent_dialog() override { report("load_consent_dialog"); }
    void show_consent_dialog() override { report("show_consent_dialog"); }
    void prepare_interstitials(const std::vector<std::string>&) override { report("prepare_interstitials"); }
    void request_interstitial(const std::string&, const std::string&, const std::string&) override {
        report("request_interstitial");
    }
    void show_interstitial(const std::string&) override;
    // Loaded from the script's load to its failure: a shown interstitial may be shown again.
    bool interstitial_loaded(const std::string&) const override { return loaded_; }
    bool interstitial_shown() const override { return showing_; }

    // What the script drives.
    void start() { Initialized.raise(ad_unit); }
    void load() {
        loaded_ = true;
        InterstitialLoaded.raise(ad_unit);
    }
    void fail(const std::string& error) {
        loaded_ = false;
        InterstitialFailed.raise(ad_unit, error);
    }
    void dismiss();
    bool close();  // the player's close button: false when no interstitial is shown

    bool showing() const { return showing_; }
    std::string ad_unit = "scripted";

private:
    void report(std::string_view call) {
        if (on_call) on_call(call);
    }
    bool loaded_ = false;
    bool showing_ = false;
};

}  // namespace qs
