/*
 * Sends a pulse to the input's game pad if there is one, else to the haptic device opened earlier,
 * else nowhere. The pad is asked for anew at each pulse, so it may come and go.
 */
#include "platform/haptics/sdl_haptics.h"

#include <SDL.h>
#include <algorithm>

#include "platform/input/sdl_input.h"

namespace qs {

SdlHaptics::SdlHaptics(const SdlInput& input) : input_(input) {}

void SdlHaptics::open_device() {
    if (device_ || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return;
    device_ = SDL_HapticOpen(0);
    // A device that cannot start its rumble is closed again, so a non-null device is one that can
    // play.
    if (device_ && SDL_HapticRumbleInit(device_) != 0) {
        SDL_HapticClose(device_);
        device_ = nullptr;
    }
}

SdlHaptics::~SdlHaptics() {
    if (device_) SDL_HapticClose(device_);
}

void SdlHaptics::pulse(float strength, float seconds) {
    strength = std::clamp(strength, 0.0f, 1.0f);
    // Capped at one second: 0.25 gives 250 ms, 3 gives 1000.
    Uint32 ms = Uint32(std::clamp(seconds, 0.0f, 1.0f) * 1000);
    if (SDL_GameController* pad = input_.pad()) {
        // The low-frequency motor carries the weight, the high one the snap.
        SDL_GameControllerRumble(pad, Uint16(strength * 0x8000), Uint16(strength * 0xffff), ms);
    } else if (device_) {
        SDL_HapticRumblePlay(device_, strength, ms);
    }
}

}  // namespace qs
