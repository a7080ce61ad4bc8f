/*
 * Passes a share call from C++ to JavaScript in the page, which tries the browser's share sheet
 * first and the clipboard second. Both browser calls return promises, so share returns before the
 * outcome is known, and failures are handled in the page without reaching the C++ caller.
 */
#include "platform/share/web_share.h"

#include <emscripten/emscripten.h>

namespace {

// The page's notice: one line over the game near the bottom, gone after a while.
EM_JS(void, share_in_browser, (const char* headline, int headline_size, const char* subject, int subject_size,
                               const char* text, int text_size, int notice_ms), {
    var heading = UTF8ToString(headline, headline_size);
    var title = UTF8ToString(subject, subject_size);
    var body = UTF8ToString(text, text_size);
    function notice(line) {
        var shown = document.getElementById("notice");
        // The element is reused while it is still on the page, so a second notice replaces the
        // first instead of covering it.
        if (!shown) {
            shown = document.createElement("div");
            shown.id = "notice";
            shown.setAttribute("role", "status");
            shown.style.cssText = "position:fixed;left:5%;right:5%;bottom:6%;padding:12px;border-radius:8px;" +
                                  "background:rgba(0,0,0,.8);color:#f2e6c9;font:16px sans-serif;text-align:center";
            document.body.appendChild(shown);
        }
        shown.textContent = line;
        // Without this the earlier timer would remove the newer notice too soon; on a fresh
        // element the timer is undefined and the call does nothing.
        clearTimeout(shown.timer);
        shown.timer = setTimeout(function() { shown.remove(); }, notice_ms);
    }
    function to_clipboard() {
        var refused = function() { notice("Sharing is not possible here"); };
        // Browsers leave navigator.clipboard undefined on pages without a secure context, so it is
        // tested before use.
        if (!navigator.clipboard || !navigator.clipboard.writeText) return refused();
        navigator.clipboard.writeText(body).then(function() {
            notice(heading + ": the text is on the clipboard, paste it to share");
        }, refused);
    }
    if (typeof navigator.share !== "function") return to_clipboard();
    navigator.share({title: title, text: body}).catch(function(error) {
        if (!error || error.name !== "AbortError") to_clipboard();  // the player closing the sheet is an answer
    });
});

}  // namespace

namespace qs {

void WebShare::share(std::string_view headline, std::string_view subject, std::string_view text) {
    // The sizes go along because the views need not end in a null byte.
    share_in_browser(headline.data(), int(headline.size()), subject.data(), int(subject.size()), text.data(),
                     int(text.size()), notice_milliseconds);
}

}  // namespace qs
