// The OpenAL backend's loading of samples, off the frame loop: every clip has one record, read into
// an AL buffer at most once, when the game has asked for it (the latest ask first). On the desktop
// a worker thread reads; in the browser, which may have no threads, the reading is spread over the
// page's idle time between frames, and the packs not in the page's first download are fetched.
// Nothing starts before `start`, which the backend calls after the first frame, so the first frame
// never waits for a sound.
//
// The frame loop only asks and looks: `ask` and `ready` touch atomics and never block or allocate.
#pragma once

#include <AL/al.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/audio/audio.h"
#include "platform/audio/pack_shelf.h"

namespace qs {

class OpenAlClipLoader {
public:
    enum class State { unread, ready, failed };

    struct Record {
        Record(ClipOrigin origin, bool fetched) : origin(std::move(origin)), fetched(fetched) {}
        const ClipOrigin origin;
        const bool fetched;  // its pack is not in the page's first download but fetched after it
        std::atomic<uint64_t> asked{0};  // 0: never asked; a larger number was asked later
        std::atomic<State> state{State::unread};
        ALuint buffer = 0;  // the samples, once `state` is ready
        std::string error;  // why it failed, once `state` says so
        bool told = false;  // main thread: whether the failure was logged

        bool ready() const { return state.load(std::memory_order_acquire) == State::ready; }
        // Whether a play sounds without waiting for the network: its samples are read, or are on
        // this machine to be read.
        bool here() const { return !fetched || ready(); }
        bool failed() const { return state.load(std::memory_order_acquire) == State::failed; }
    };

    OpenAlClipLoader();
    ~OpenAlClipLoader();  // stops the reading and frees every buffer: before the AL context goes
    OpenAlClipLoader(const OpenAlClipLoader&) = delete;
    OpenAlClipLoader& operator=(const OpenAlClipLoader&) = delete;

    // The record of a clip's samples: the same origin always gives the same record, so no clip is
    // read twice, however many scenes load it. Not in the frame loop (it may allocate).
    Record& record(const ClipOrigin& origin);
    // Main thread only.
    void ask(Record& record);
    // From now on asked clips are read.
    void start();
    // One step of reading: the clip asked for last, or first its pack; false when none waits.
    bool load_next();

#ifdef __EMSCRIPTEN__
    // The page's idle time: reads clips for about that long.
    void idle(double milliseconds_left);
    // The page's fetch of a pack that is not in its first download has ended.
    void fetched(const std::string& pack, std::vector<unsigned char> bytes, const std::string& failure);
#endif

private:
    Record* next_asked();
    void wake();
#ifdef __EMSCRIPTEN__
    void fetch_missing_packs();
    bool fetches_started_ = false;
#endif

    std::mutex records_mutex_;  // over the list; a record's own fields are atomics
    std::deque<Record> records_;
    PackShelf packs_;  // the loading side's only
    uint64_t asks_ = 0;  // main thread only
    std::atomic<bool> started_{false};
    std::atomic<uint32_t> wakes_{0};
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

}  // namespace qs
