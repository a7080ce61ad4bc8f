// The haptics kind: a short buzz of the device in the player's hand, felt with a swing. The
// strength runs from 0 (nothing) to 1 (the strongest the device gives); a device without a motor
// or with vibration turned off feels nothing and says nothing.
#pragma once

namespace qs {

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void pulse(float strength, float seconds) = 0;
};

}  // namespace qs
