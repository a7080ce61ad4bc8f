/*
 * Keeps the started routines in one vector and advances them a step at a time. Starting appends a
 * slot and steps it at once; a pass then compares each live slot's wait with the clock and frame
 * number and steps those that are due. Stopping, finishing and throwing only set a mark, and the
 * sweep that ends a pass does the erasing, so indices stay valid while steps run.
 */
#include "platform/frame/routines.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/system/log.h"

namespace qs {
namespace {
// Clock sums drift by a few ulps; a wait of 9 s must not slip a frame because of it.
constexpr double clock_slack = 1e-9;
}  // namespace

void Routines::start(Behaviour& owner, std::string_view name, Routine routine) {
    slots_.push_back(Slot{&owner, std::string(name), std::move(routine)});
    step(slots_.size() - 1);
}

void Routines::stop(const Behaviour& owner, std::string_view name) {
    // Only marked, since the caller may be the very routine being stopped, and a running coroutine
    // must not be destroyed.
    for (Slot& slot : slots_)
        if (slot.owner == &owner && slot.name == name) slot.stopped = true;
}

void Routines::stop_all(const Behaviour& owner) {
    for (Slot& slot : slots_)
        if (slot.owner == &owner) slot.stopped = true;
}

int Routines::running(const Behaviour& owner, std::string_view name) const {
    return int(std::count_if(slots_.begin(), slots_.end(), [&](const Slot& slot) {
        return !slot.stopped && slot.owner == &owner && slot.name == name;
    }));
}

void Routines::step(std::size_t index) {
    slots_[index].stepped_in_frame = frame_;
    try {
        slots_[index].routine.resume();
    } catch (const std::exception& error) {
        log_error("routine " + slots_[index].name + " failed: " + error.what());
        slots_[index].stopped = true;
        return;
    }
    // The step may have started routines, so the slot is found again by index.
    Slot& slot = slots_[index];
    if (slot.routine.done()) {
        slot.stopped = true;
        return;
    }
    Wait& wait = slot.routine.wait();
    if (wait.kind == Wait::Kind::Seconds && !wait.armed) {
        // Turns the length into a resume time, once: 0.5 asked for at clock 2.0 becomes 2.5.
        wait.seconds += clock_;
        wait.armed = true;
    }
}

void Routines::run(Wait::Kind kind) {
    // Routines started by a step land past this count, so this pass leaves them alone.
    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Slot& slot = slots_[i];
        if (slot.stopped) continue;
        const Wait& wait = slot.routine.wait();
        bool due = false;
        // No frame check here: a routine that began this wait earlier in the same frame is due.
        if (kind == Wait::Kind::EndOfFrame) {
            due = wait.kind == Wait::Kind::EndOfFrame;
        } else if (slot.stepped_in_frame < frame_) {
            due = wait.kind == Wait::Kind::Frame ||
                  (wait.kind == Wait::Kind::Seconds && clock_ + clock_slack >= wait.seconds);
        }
        if (due) step(i);
    }
    sweep();
}

void Routines::run_frame_waits() { run(Wait::Kind::Frame); }
void Routines::run_end_of_frame() { run(Wait::Kind::EndOfFrame); }

void Routines::sweep() {
    std::erase_if(slots_, [](const Slot& slot) { return slot.stopped; });
}

}  // namespace qs
