// Implements: language, links in a new tab, wake lock (taken again when the tab is shown again, as
// the browser drops it whenever the tab is hidden), console log, in a few lines of page script.
// Does not: quit (a page cannot close its own tab).
#include "platform/system/web_system.h"

#include <emscripten/emscripten.h>

#include "platform/system/log.h"

namespace {

EM_JS(void, console_line, (int level, const char* text, int size), {
    var line = UTF8ToString(text, size);
    if (level == 2) console.error(line); else if (level == 1) console.warn(line); else console.log(line);
});

// The first two letters of navigator.language ("en-GB" gives "en"), in `code`.
EM_JS(void, browser_language, (char* code), {
    var language = (navigator.language || "en").substring(0, 2).toLowerCase();
    stringToUTF8(/^[a-z]{2}$/.test(language) ? language : "en", code, 3);
});

EM_JS(void, open_in_new_tab, (const char* url, int size), {
    window.open(UTF8ToString(url, size), "_blank", "noopener");
});

EM_JS(void, hold_wake_lock, (bool on), {
    if (!navigator.wakeLock) return;
    Module.keepScreenOn = on;
    if (!on) {
        if (Module.wakeLock) Module.wakeLock.release();
        Module.wakeLock = null;
        return;
    }
    var take = function() {
        navigator.wakeLock.request("screen").then(function(lock) { Module.wakeLock = lock; }, function() {});
    };
    if (!Module.wakeLockReturns) {
        Module.wakeLockReturns = true;
        document.addEventListener("visibilitychange", function() {
            if (document.visibilityState === "visible" && Module.keepScreenOn) take();
        });
    }
    take();
});

}  // namespace

namespace qs {

WebSystem::WebSystem() {
    set_log_sink([](LogLevel level, std::string_view text) { console_line(int(level), text.data(), int(text.size())); });
}

WebSystem::~WebSystem() { set_log_sink({}); }

std::string WebSystem::language() const {
    char code[3] = "en";
    browser_language(code);
    return code;
}

void WebSystem::open_url(std::string_view url) {
    if (!is_openable_url(url)) {
        log_warning("not opening a link that is not http or https: " + std::string(url));
        return;
    }
    open_in_new_tab(url.data(), int(url.size()));
}

void WebSystem::quit() { log_info("a page cannot close itself: the game stays open"); }

void WebSystem::keep_screen_on(bool on) { hold_wake_lock(on); }

}  // namespace qs
