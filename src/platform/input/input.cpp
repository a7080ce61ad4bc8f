#include "platform/input/input.h"

#include <cmath>
#include <utility>

#include "platform/system/log.h"

namespace qs {

Input::Input() {
    pending_.reserve(16);
    arriving_.reserve(motion_capacity);
    motion_.reserve(motion_capacity);
}

// A broken sensor sample would poison the detector's running average for good.
bool Input::accept(Vec3 reading) {
    if (std::isfinite(reading.x) && std::isfinite(reading.y) && std::isfinite(reading.z)) return true;
    if (!refusal_logged_) log_warning("accelerometer: a reading that is not a finite number was refused (and any later ones)");
    refusal_logged_ = true;
    return false;
}

bool Input::set_acceleration(Vec3 reading_in_g) {
    if (!accept(reading_in_g)) return false;
    acceleration_ = reading_in_g;
    return true;
}

bool Input::push_motion(Vec3 reading_in_g) {
    if (!accept(reading_in_g)) return false;
    acceleration_ = reading_in_g;
    // Frames have stalled for a second or more: the newest reading stands in for the last one kept.
    if (arriving_.size() < motion_capacity) arriving_.push_back(reading_in_g);
    else arriving_.back() = reading_in_g;
    return true;
}

// With one reading a frame (the held one, or a sensor as fast as the frames) the frame's sample is
// that reading for the whole frame time, as the detector has always taken it.
void Input::start_frame_motion(double frame_time) {
    motion_.clear();
    if (arriving_.empty()) {
        motion_.push_back({acceleration_, frame_time});
        return;
    }
    const double share = frame_time / double(arriving_.size());
    for (Vec3 reading : arriving_) motion_.push_back({reading, share});
    arriving_.clear();
}

void Input::deliver_pending() {
    if (pending_.empty()) return;
    // Swapped out first: a handler may queue a gesture, which then waits for the next frame.
    std::swap(pending_, delivering_);
    for (const Pending& event : delivering_) {
        switch (event.kind) {
        case Kind::SwipeEnd: SwipeEnd.raise(event.gesture); break;
        case Kind::LongTapStart: LongTapStart.raise(event.gesture); break;
        case Kind::LongTapEnd: LongTapEnd.raise(event.gesture); break;
        }
    }
    delivering_.clear();
}

}  // namespace qs
