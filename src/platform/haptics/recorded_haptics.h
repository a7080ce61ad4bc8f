// The haptics backend of the headless runner and the tests. Implements: counting the pulses and
// keeping the last one. Does not: buzz anything, or keep a list (the frame loop never allocates).
#pragma once

#include "platform/haptics/haptics.h"

namespace qs {

class RecordedHaptics : public Haptics {
public:
    int pulses = 0;
    float last_strength = 0;
    float last_seconds = 0;

    void pulse(float strength, float seconds) override {
        ++pulses;
        last_strength = strength;
        last_seconds = seconds;
    }
};

}  // namespace qs
