#include "platform/input/input.h"

#include <algorithm>
#include <cmath>

#include "platform/system/log.h"

namespace qs {

Input::Input() {
    pending_.reserve(16);
    // Both the same, since they swap: the pushed readings and the held one.
    arriving_.reserve(motion_capacity + 1);
    motion_.reserve(motion_capacity + 1);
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
    held_ = true;
    return true;
}

bool Input::push_motion(Vec3 reading_in_g, double seconds) {
    if (!accept(reading_in_g) || !std::isfinite(seconds)) return false;
    acceleration_ = reading_in_g;
    held_ = false;
    MotionSample sample{reading_in_g, std::max(0.0, seconds)};
    if (arriving_.size() < motion_capacity) {
        arriving_.push_back(sample);
    } else {
        // Frames have stalled for a second or more: the newest reading takes the last place, with
        // the time of both, so the average still follows the clock.
        arriving_.back().reading = sample.reading;
        arriving_.back().seconds += sample.seconds;
    }
    return true;
}

void Input::start_frame_motion(double frame_time) {
    std::swap(arriving_, motion_);
    arriving_.clear();
    if (held_) motion_.push_back({acceleration_, frame_time});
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
