// The bridge to the advertising SDK for the game's one interstitial ad unit: it waits for the SDK
// to start, asks for the consent dialog, keeps one interstitial requested and shows it on demand.
// A failed load is requested again after a wait that doubles each time, so one bad moment of the
// network does not end the interstitials for the rest of the run.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

class AdInterstitial : public qs::Behaviour {
public:
    static inline bool _debugging = false;
    static inline std::string interstitialAdUnit;  // the build's ad unit; the scene sets it

    bool debuging = false;

    static void ShowAdmob();
    void ShowAdmobPublic();
    static void ShowChartBoost() {}
    void ShowChartBoostPublic() {}
    static void ShowChartBoostHard() {}
    static void ShowAppodealVid() {}

    void onAdSdkInited(const std::string& adUnitId);
    void OnInterstitialLoadedEvent(const std::string& adUnitId);
    void OnInterstitialFailedEvent(const std::string& adUnitId, const std::string& error);
    void OnInterstitialDismissedEvent(const std::string& adUnitId);
    qs::Routine AdIdGetter();

    static constexpr double first_retry_seconds = 15;
    static constexpr double longest_retry_seconds = 240;
    double next_retry_seconds() const { return retry_seconds; }

protected:
    void on_create() override;
    void on_destroy() override;

private:
    static void show(const char* log_line);
    void request();
    qs::Routine RetryAfterFailure(double seconds);

    std::vector<std::string> _interstitialAdUnits;
    bool subbed = false;
    double retry_seconds = first_retry_seconds;
};
