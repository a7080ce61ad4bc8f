// Whether the player may mine now, decided in this one place. Every path that takes mining away
// holds it with the reason it names and gives back the same reason, so no path can give back what
// another took; mining is allowed while no reason holds and the tool in front may be used.
#pragma once

#include <cstdint>

#include "core/enums.h"
#include "progression/unlock_state.h"

enum class MiningHold : uint8_t {
    start_cover,      // the cover of the first second
    settings_menu,    // the settings panel, opened in tap-to-mine mode
    modifier_picker,  // the picker panel, opened in tap-to-mine mode, until it shuts or a turn ends
    interstitial,     // a full-screen ad on screen
};

class MiningRule {
public:
    void hold(MiningHold reason) { held_ |= bit(reason); }
    void release(MiningHold reason) { held_ &= uint32_t(~bit(reason)); }
    bool holds(MiningHold reason) const { return (held_ & bit(reason)) != 0; }

    // A locked tool never swings, shoots, places or strikes.
    bool allows(const qs::Prefs& prefs, toolr in_front) const { return held_ == 0 && tool_usable(prefs, in_front); }

private:
    static uint32_t bit(MiningHold reason) { return 1u << unsigned(reason); }

    uint32_t held_ = 0;
};
