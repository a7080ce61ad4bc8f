/*
 * Downloads pictures through the browser's fetch() and decodes them once the whole body has
 * arrived. download_picture returns a handle at once, keeps it under a number and starts the
 * script with that number. The script reports through qs_net_finished, which passes the outcome to
 * the active backend, and finished uses the number to find, remove and complete the handle. The
 * script enforces the time and byte limits, the decoder the limit on picture size.
 */
#include "platform/net/web_net.h"

#include <stdexcept>
#include <vector>

#include <emscripten/emscripten.h>

#include "platform/net/picture_decoder.h"
#include "platform/system/system.h"

namespace {

// Fetches without cookies, aborts past `max_ms` or `max_bytes`, and hands the outcome to
// qs_net_finished: the bytes in memory it frees, or a reason.
EM_JS(void, start_fetch, (int id, const char* url, int url_size, int max_bytes, int max_ms), {
    var controller = new AbortController();
    var late = false;
    var timer = setTimeout(function() { late = true; controller.abort(); }, max_ms);
    function fail(reason) {
        clearTimeout(timer);
        var size = lengthBytesUTF8(reason) + 1;
        var text = _malloc(size);
        stringToUTF8(reason, text, size);
        _qs_net_finished(id, 0, 0, text);
        _free(text);
    }
    function succeed(chunks, total) {
        clearTimeout(timer);
        // An empty body still asks for one byte, since malloc(0) may return null.
        var bytes = _malloc(Math.max(1, total));
        var at = bytes;
        chunks.forEach(function(chunk) { HEAPU8.set(chunk, at); at += chunk.length; });
        _qs_net_finished(id, bytes, total, 0);
        _free(bytes);
    }
    var too_large = "download larger than " + max_bytes + " bytes";
    fetch(UTF8ToString(url, url_size), {signal: controller.signal, credentials: "omit"}).then(function(response) {
        if (!response.ok) throw new Error("download failed: HTTP " + response.status);
        // Without the header, get() gives null and Number(null) is 0, so the download goes on and
        // the running total below enforces the limit.
        if (Number(response.headers.get("content-length")) > max_bytes) throw new Error(too_large);
        var reader = response.body.getReader(), chunks = [], total = 0;
        function pump() {
            return reader.read().then(function(part) {
                if (part.done) return succeed(chunks, total);
                total += part.value.length;
                if (total > max_bytes) {
                    // Stops the transfer; the throw then reaches the catch below, which reports
                    // the size because `late` is still false.
                    controller.abort();
                    throw new Error(too_large);
                }
                chunks.push(part.value);
                return pump();
            });
        }
        return pump();
    }).catch(function(error) {
        // An abort by the timer surfaces as a general abort error, so `late` is what lets the
        // reason name the time limit.
        fail(late ? "download took longer than " + max_ms + " ms" : String(error && error.message || error));
    });
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void qs_net_finished(int id, const unsigned char* bytes, int size, const char* error) {
    if (qs::WebNet* net = qs::WebNet::active()) net->finished(id, bytes, size, error);
}

namespace qs {

WebNet::WebNet(DownloadLimits limits) : limits_(limits) {
    if (active_) throw std::logic_error("one net backend per page");
    active_ = this;
}

WebNet::~WebNet() { active_ = nullptr; }

std::shared_ptr<PictureDownload> WebNet::download_picture(std::string_view url) {
    auto download = std::make_shared<PictureDownload>();
    if (!is_openable_url(url)) {
        download->finish(nullptr, "not an http or https link: " + std::string(url));
        return download;
    }
    int id = next_id_++;
    running_.emplace(id, download);
    // The view need not end in a NUL, so its size goes along; the script makes its own string of
    // it before this call returns.
    start_fetch(id, url.data(), int(url.size()), int(limits_.max_bytes), int(limits_.max_milliseconds));
    return download;
}

void WebNet::finished(int id, const unsigned char* bytes, int size, const char* error) {
    auto found = running_.find(id);
    if (found == running_.end()) return;
    std::shared_ptr<PictureDownload> download = std::move(found->second);
    // Removed before it is finished, so a second report for the same id finds nothing and is
    // ignored.
    running_.erase(found);
    if (error) {
        download->finish(nullptr, error);
        return;
    }
    DecodedPicture result = decode_picture(std::vector<unsigned char>(bytes, bytes + size), limits_.max_side);
    download->finish(std::move(result.picture), std::move(result.error));
}

}  // namespace qs
