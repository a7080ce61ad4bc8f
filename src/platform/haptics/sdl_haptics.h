// Haptics on SDL: the rumble of the game pad the input reads, else the first haptic device SDL
// finds (a phone's vibration motor, a joystick's force feedback). Implements: a pulse of a strength
// and a length. Does not: patterns, or anything without a pad or a device.
#pragma once

#include "platform/haptics/haptics.h"

struct _SDL_Haptic;

namespace qs {

class SdlInput;

class SdlHaptics : public Haptics {
public:
    explicit SdlHaptics(const SdlInput& input);
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void pulse(float strength, float seconds) override;

private:
    const SdlInput& input_;
    _SDL_Haptic* device_ = nullptr;  // with its rumble started; none without one
};

}  // namespace qs
