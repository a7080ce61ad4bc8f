#include "platform/audio/openal_clip_loader.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>

#include "platform/system/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#include <emscripten/wget.h>
#endif

namespace qs {

#ifdef __EMSCRIPTEN__
namespace {

OpenAlClipLoader* idle_loader = nullptr;  // the page has one
bool idle_pending = false;

// requestIdleCallback where the browser has it; elsewhere a task after the frame, given 8 ms. A page
// never idle for half a second gets 4 ms all the same.
EM_JS(void, ask_for_idle_time, (), {
    if (typeof requestIdleCallback === "function") {
        requestIdleCallback(function(deadline) {
            _qs_sound_idle(deadline.didTimeout ? 4 : deadline.timeRemaining());
        }, {timeout: 500});
    } else {
        setTimeout(function() { _qs_sound_idle(8); }, 0);
    }
});

void ask_for_idle_time_once() {
    if (idle_pending) return;
    idle_pending = true;
    ask_for_idle_time();
}

struct Fetch {
    OpenAlClipLoader* loader;
    std::string pack;
};

void pack_fetched(unsigned, void* arg, void* data, unsigned size) {
    std::unique_ptr<Fetch> fetch(static_cast<Fetch*>(arg));
    auto* bytes = static_cast<unsigned char*>(data);
    if (idle_loader == fetch->loader) fetch->loader->fetched(fetch->pack, std::vector<unsigned char>(bytes, bytes + size), "");
    std::free(data);
}

void pack_not_fetched(unsigned, void* arg, int status, const char* why) {
    std::unique_ptr<Fetch> fetch(static_cast<Fetch*>(arg));
    if (idle_loader == fetch->loader)
        fetch->loader->fetched(fetch->pack, {}, "status " + std::to_string(status) + (why && *why ? std::string(" ") + why : ""));
}

}  // namespace

// Reads clips while the browser says the page is idle, leaving a little of each idle period; the
// first idle time after the first frame also starts the fetches.
extern "C" EMSCRIPTEN_KEEPALIVE void qs_sound_idle(double milliseconds_left) {
    idle_pending = false;
    if (!idle_loader) return;
    idle_loader->idle(milliseconds_left);
}

void OpenAlClipLoader::idle(double milliseconds_left) {
    if (!fetches_started_) fetch_missing_packs();
    fetches_started_ = true;
    bool more = true;
    if (milliseconds_left >= 2) {
        const double until = emscripten_get_now() + milliseconds_left - 1;
        do more = load_next();
        while (more && emscripten_get_now() < until);
    }
    if (more) ask_for_idle_time_once();
}

// The page's folder mirrors the asset folder: a pack left out of the first download is fetched
// from its path there.
void OpenAlClipLoader::fetch_missing_packs() {
    std::vector<std::string> missing;
    {
        std::lock_guard<std::mutex> guard(records_mutex_);
        for (const Record& record : records_) {
            const std::string& pack = record.origin.pack;
            if (record.fetched && std::find(missing.begin(), missing.end(), pack) == missing.end()) missing.push_back(pack);
        }
    }
    for (const std::string& pack : missing) {
        packs_.expect(pack);
        emscripten_async_wget2_data(pack.c_str(), "GET", "", new Fetch{this, pack}, false, pack_fetched, pack_not_fetched, nullptr);
    }
}

void OpenAlClipLoader::fetched(const std::string& pack, std::vector<unsigned char> bytes, const std::string& failure) {
    if (failure.empty()) {
        packs_.arrived(pack, std::move(bytes));
    } else {
        log_error("sound pack " + pack + " not fetched (" + failure + "): the game plays on without its sounds");
        packs_.not_coming(pack, "not fetched: " + failure);
    }
    wake();
}

#endif

OpenAlClipLoader::~OpenAlClipLoader() {
    stopping_ = true;
    wake();
    if (worker_.joinable()) worker_.join();
#ifdef __EMSCRIPTEN__
    if (idle_loader == this) idle_loader = nullptr;
#endif
    for (Record& record : records_)
        if (record.buffer) alDeleteBuffers(1, &record.buffer);
}

OpenAlClipLoader::Record& OpenAlClipLoader::record(const ClipOrigin& origin) {
    std::lock_guard<std::mutex> guard(records_mutex_);
    for (Record& record : records_)
        if (record.origin.file == origin.file && record.origin.first == origin.first) return record;
    bool fetched = false;  // the desktop's folder has every file
#ifdef __EMSCRIPTEN__
    // Looked up once a pack: a look-up on the page's file system is slow.
    auto same_pack = std::find_if(records_.begin(), records_.end(), [&](const Record& r) { return r.origin.file == origin.file; });
    std::error_code ignored;
    fetched = same_pack != records_.end() ? same_pack->fetched
                                          : !origin.pack.empty() && !std::filesystem::exists(origin.file, ignored);
#endif
    return records_.emplace_back(origin, fetched);
}

void OpenAlClipLoader::ask(Record& record) {
    if (record.state.load(std::memory_order_relaxed) != State::unread) return;
    record.asked.store(++asks_, std::memory_order_relaxed);
    wake();
}

// The desktop's worker is made with the loader, before the first frame, and waits for `start`: the
// frame loop only sets a flag and wakes it.
OpenAlClipLoader::OpenAlClipLoader() {
#ifndef __EMSCRIPTEN__
    worker_ = std::thread([this] {
        while (!stopping_) {
            uint32_t seen = wakes_.load();
            if (!started_ || !load_next()) wakes_.wait(seen);
        }
    });
#endif
}

void OpenAlClipLoader::start() {
    started_ = true;
#ifdef __EMSCRIPTEN__
    idle_loader = this;
#endif
    wake();
}

void OpenAlClipLoader::wake() {
#ifdef __EMSCRIPTEN__
    if (started_ && !stopping_) ask_for_idle_time_once();
#else
    wakes_.fetch_add(1);
    wakes_.notify_all();
#endif
}

OpenAlClipLoader::Record* OpenAlClipLoader::next_asked() {
    std::lock_guard<std::mutex> guard(records_mutex_);
    Record* latest = nullptr;
    uint64_t latest_ask = 0;
    for (Record& record : records_) {
        uint64_t asked = record.asked.load(std::memory_order_relaxed);
        if (asked > latest_ask && record.state.load(std::memory_order_relaxed) == State::unread &&
            !packs_.coming(record.origin)) {
            latest = &record;
            latest_ask = asked;
        }
    }
    return latest;
}

bool OpenAlClipLoader::load_next() {
    if (stopping_) return false;
    Record* record = next_asked();
    if (!record) return false;
    if (packs_.open(record->origin)) return true;
    try {
        WavSamples wav = packs_.read(record->origin);
        alGenBuffers(1, &record->buffer);
        alBufferData(record->buffer, AL_FORMAT_MONO16, wav.samples.data(), ALsizei(wav.samples.size() * 2), wav.sample_rate);
        record->state.store(State::ready, std::memory_order_release);
    } catch (const std::exception& error) {
        // Told by the main thread, where the log's sink lives.
        record->error = error.what();
        record->state.store(State::failed, std::memory_order_release);
    }
    return true;
}

}  // namespace qs
