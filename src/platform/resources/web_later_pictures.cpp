/*
 * Starts an asynchronous download and hands its result to one of two callbacks. A heap-allocated
 * Fetch travels through the C interface as the void pointer argument, and whichever callback runs
 * takes it back and deletes it.
 */
#include "platform/resources/web_later_pictures.h"

#include <emscripten/wget.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/log.h"

namespace qs {
namespace {

struct Fetch {
    LaterPictures& later;
    std::function<void()> arrived;
};

void pack_fetched(unsigned, void* arg, void* data, unsigned size) {
    std::unique_ptr<Fetch> fetch(static_cast<Fetch*>(arg));
    auto* bytes = static_cast<unsigned char*>(data);
    try {
        fetch->later.arrived(std::vector<unsigned char>(bytes, bytes + size));
    } catch (const std::exception& failure) {
        log_error(std::string("pictures not unpacked, they stay undrawn: ") + failure.what());
    }
    // The request passes false for freeing the buffer, so it is released here, after a failed
    // unpack too.
    std::free(data);
    // Reached even when unpacking threw a std::exception, which was only logged; pack_not_fetched
    // does not call it.
    fetch->arrived();
}

void pack_not_fetched(unsigned, void* arg, int status, const char* why) {
    std::unique_ptr<Fetch> fetch(static_cast<Fetch*>(arg));
    log_error(std::string(LaterPictures::pack_path) + " not fetched (status " + std::to_string(status) +
              (why && *why ? std::string(" ") + why : "") + "): its pictures stay undrawn");
}

}  // namespace

void fetch_later_pictures(LaterPictures& later, std::function<void()> arrived) {
    emscripten_async_wget2_data(LaterPictures::pack_path, "GET", "", new Fetch{later, std::move(arrived)}, false,
                                pack_fetched, pack_not_fetched, nullptr);
}

}  // namespace qs
