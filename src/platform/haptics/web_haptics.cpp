#include "platform/haptics/web_haptics.h"

#include <emscripten/emscripten.h>

#include <algorithm>

namespace {

EM_JS(void, vibrate_for, (int ms), {
    try {
        if (localStorage.getItem("quakestone-page.sound") === "off") return;
    } catch (e) {
        // No storage (a private window that refuses it): vibrate as the default says.
    }
    if (navigator.vibrate) navigator.vibrate(ms);
});

}  // namespace

namespace qs {

void WebHaptics::pulse(float strength, float seconds) {
    float ms = std::clamp(seconds, 0.0f, 1.0f) * 1000 * std::clamp(0.5f + strength / 2, 0.5f, 1.0f);
    if (ms >= 1) vibrate_for(int(ms));
}

}  // namespace qs
