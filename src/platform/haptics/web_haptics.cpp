#include "platform/haptics/web_haptics.h"

#include <emscripten/emscripten.h>

#include <algorithm>

namespace {

// The page's sound toggle silences the vibration too: the page keeps the choice and says it through
// Module.soundOn. Without a page that says, the phone vibrates.
EM_JS(void, vibrate_for, (int ms), {
    if (typeof Module.soundOn === "function" && !Module.soundOn()) return;
    if (navigator.vibrate) navigator.vibrate(ms);
});

}  // namespace

namespace qs {

void WebHaptics::pulse(float strength, float seconds) {
    float ms = std::clamp(seconds, 0.0f, 1.0f) * 1000 * std::clamp(0.5f + strength / 2, 0.5f, 1.0f);
    if (ms >= 1) vibrate_for(int(ms));
}

}  // namespace qs
