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
    explicit SdlHaptics(const SdlInput& input);  // no device yet: see `open_device`
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    // Opens the first haptic device SDL finds, if there is one. The app calls it once, after its
    // first frame is on screen: SDL's haptic subsystem scans the system's input devices as it starts.
    void open_device();
    void pulse(float strength, float seconds) override;  // nothing without a pad or a device

private:
    const SdlInput& input_;
    _SDL_Haptic* device_ = nullptr;  // with its rumble started; none without one
};

}  // namespace qs
