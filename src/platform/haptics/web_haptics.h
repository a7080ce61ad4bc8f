// Haptics in the browser: navigator.vibrate, where the browser has it, unless the page's sound
// toggle is off (the page says so through Module.soundOn), which silences the buzz with the sound.
// Implements: a pulse of a length (a phone's motor has one strength: a stronger pulse is a longer
// one). Does not: anything in a browser without vibration.
#pragma once

#include "platform/haptics/haptics.h"

namespace qs {

class WebHaptics : public Haptics {
public:
    void pulse(float strength, float seconds) override;
};

}  // namespace qs
