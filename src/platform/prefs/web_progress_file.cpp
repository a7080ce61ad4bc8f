/*
 * Carries progress text between the game and the page. Saving hands it to a download link at once;
 * opening only stores a callback and shows the picker, and the text arrives later through an
 * exported C function that finds the one live backend by its static pointer.
 */
#include "platform/prefs/web_progress_file.h"

#include <stdexcept>

#include <emscripten/emscripten.h>

namespace {

// The blob's address outlives the click by ten seconds, as the browser may still be reading from
// it.
EM_JS(void, offer_download, (const char* name, const char* text, int text_size), {
    var link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([UTF8ToString(text, text_size)], {type: "application/json"}));
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
});

// The picker opens on the tap that pressed the row (its frame follows the tap at once). At most
// 2 MiB of the chosen file is read: anything longer is no progress file.
EM_JS(void, ask_for_file, (), {
    var input = document.createElement("input");
    input.type = "file";
    input.accept = ".json,application/json";
    input.addEventListener("change", function() {
        var file = input.files && input.files[0];
        if (!file) return;
        file.slice(0, 2 << 20).text().then(function(text) {
            // UTF-8 bytes plus the closing zero, on the module's heap where C++ can read them.
            var size = lengthBytesUTF8(text) + 1, copy = _malloc(size);
            stringToUTF8(text, copy, size);
            // The call returns only after the callback has run, so the copy can be freed right
            // after it.
            _qs_progress_file_opened(copy);
            _free(copy);
        });
    });
    input.click();
});

}  // namespace

// The backend may be gone by the time the file is read; the text is then dropped.
extern "C" EMSCRIPTEN_KEEPALIVE void qs_progress_file_opened(const char* text) {
    if (qs::WebProgressFile* file = qs::WebProgressFile::active()) file->opened(text);
}

namespace qs {

WebProgressFile::WebProgressFile() {
    if (active_) throw std::logic_error("one progress file backend per page");
    active_ = this;
}

WebProgressFile::~WebProgressFile() { active_ = nullptr; }

ProgressFile::Outcome WebProgressFile::save(std::string_view text) {
    offer_download(file_name, text.data(), int(text.size()));
    return {true, std::string("Progress saved as a download, ") + file_name};
}

ProgressFile::Outcome WebProgressFile::open(std::function<void(const std::string& text)> on_text) {
    on_text_ = std::move(on_text);
    ask_for_file();
    return {true, ""};
}

void WebProgressFile::opened(const std::string& text) {
    // Moved out before the call, so the callback may itself ask for another file without its new
    // callback being cleared.
    std::function<void(const std::string& text)> on_text = std::move(on_text_);
    on_text_ = nullptr;  // one file for each ask
    if (on_text) on_text(text);
}

}  // namespace qs
