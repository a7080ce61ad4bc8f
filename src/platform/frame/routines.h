// The scheduler of timed routines, one per scene. Each frame it resumes, in the order they were
// started, the routines waiting for a frame or whose seconds are up; after the frame's tweens it
// resumes those waiting for the end of the frame. A routine started during a pass ran its first step
// in the start call and is not resumed again in that pass. Stopping marks a routine; it is never
// resumed again and its frame is freed after the pass.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frame/routine.h"

namespace qs {

class Behaviour;

class Routines {
public:
    // `clock` is the scene's seconds since start, `frame` its frame number; both are read, never written.
    Routines(const double& clock, const long& frame) : clock_(clock), frame_(frame) { slots_.reserve(64); }

    void start(Behaviour& owner, std::string_view name, Routine routine);
    void stop(const Behaviour& owner, std::string_view name);  // every routine of that name on `owner`
    void stop_all(const Behaviour& owner);
    int running(const Behaviour& owner, std::string_view name) const;
    std::size_t size() const { return slots_.size(); }

    void run_frame_waits();  // Frame and Seconds waits, once per frame
    void run_end_of_frame();

private:
    struct Slot {
        Behaviour* owner;
        std::string name;
        Routine routine;
        bool stopped = false;
        long stepped_in_frame = 0;  // a Frame or Seconds wait resumes in a later frame only
    };

    // Runs one step of slot `index` and arms its next wait; a step that throws is logged and ends it.
    void step(std::size_t index);
    void run(Wait::Kind kind);
    void sweep();

    const double& clock_;
    const long& frame_;
    std::vector<Slot> slots_;
};

}  // namespace qs
