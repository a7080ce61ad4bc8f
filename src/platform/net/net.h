// The net kind: a picture downloaded over HTTP, asynchronously. A backend may work on another thread;
// the game only looks at a download from the main thread, once a frame, until `done()`.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/picture.h"

namespace qs {

// What a download may take. Past any of them it fails, and no picture is handed over.
struct DownloadLimits {
    std::size_t max_bytes = 2 * 1024 * 1024;
    long max_milliseconds = 10000;
    int max_side = 2048;  // widest and tallest picture decoded, in pixels
};

class PictureDownload {
public:
    bool done() const { return done_.load(std::memory_order_acquire); }
    // Once done: the decoded picture, or none and the reason in `error()`.
    std::shared_ptr<const Picture> picture() const { return done() ? picture_ : nullptr; }
    std::string error() const { return done() ? error_ : std::string(); }

    // For the backends, once per download, from any thread.
    void finish(std::shared_ptr<const Picture> picture, std::string error);

private:
    std::atomic<bool> done_{false};
    std::shared_ptr<const Picture> picture_;
    std::string error_;
};

class Net {
public:
    virtual ~Net() = default;
    // Starts the download of the picture at `url` (http or https only; others fail at once).
    virtual std::shared_ptr<PictureDownload> download_picture(std::string_view url) = 0;
};

// True for an address whose host lies under the reserved "example" top-level domain: a stand-in
// that names no real host, so asking for it can only fail.
bool is_placeholder_address(std::string_view url);

}  // namespace qs
