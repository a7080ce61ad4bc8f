// The advertising and promotion settings, the start-up cover that holds mining off for the first
// second, the swipe count of players who have won, and the operations the interface binds to.
#pragma once

#include <cstdint>
#include <string>

#include "platform/events/event.h"
#include "platform/scene/behaviour.h"

namespace qs {
struct Gesture;
}

class ADD : public qs::Behaviour {
public:
    // Settings shared by the whole program; AdIdGetter assigns them on creation.
    static inline bool Debuging = false;
    static inline std::string MinerStartAd;
    static inline std::string NaAxe;
    static inline std::string NaSworde;
    static inline std::string NaBowe;
    static inline std::string StartGHAd;
    static inline std::string GHLvLs;
    static inline std::string KeywordsToAd;
    static inline std::string promoID;   // the promoted app's store identifier, from the build settings
    static inline std::string promoText = "next app";
    static inline float sancaNaFin = 0;
    static inline int32_t howmanytimesIntersitital = 5;

    qs::SceneObject* Living4ADs = nullptr;  // the start-up cover
    bool Debugg = false;
    std::string store_app_link;  // the store's app-details link, from the build settings

    static void ShowAdMob();
    void ExitAppPlusAD();
    void Quit();
    void Quit(qs::Behaviour& sender, const qs::EventArgs& eventArgs);
    void GoToGooHop();
    void HideL4ADs2();
    void HideL4ADs(qs::Behaviour& sender, const qs::EventArgs& eventArgs);
    void ResetPP();
    qs::Routine AdIdGetter();
    qs::Routine WaitAndHideL4ADs();

    int32_t swipes_counted() const { return numberOfSwipesForAd; }

protected:
    void on_create() override;
    void on_enable() override;
    void on_start() override;
    void on_disable() override;
    void on_destroy() override;

private:
    void On_SwipeEnd(const qs::Gesture& gesture);
    void UnsubscribeEvent();
    bool counts_swipes() const;

    int32_t numberOfSwipesForAd = 0;
};
