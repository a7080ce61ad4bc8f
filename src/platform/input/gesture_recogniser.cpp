/*
 * Follows one pointer from down to up or cancel and queues the gestures it makes in the input hub.
 * Moves, the lift and the per-frame update all run the same long-tap check, so whichever comes
 * first after the hold time starts the long tap, and once started it rules out a swipe.
 */
#include "platform/input/gesture_recogniser.h"

#include <cmath>

namespace qs {
namespace {
SwipeDirection direction_of(float dx, float dy) {
    // A tie counts as horizontal: (-80, 80) is Left.
    if (std::abs(dx) >= std::abs(dy)) return dx < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    return dy < 0 ? SwipeDirection::Up : SwipeDirection::Down;
}
}  // namespace

void GestureRecogniser::pointer_down(int pointer, float x, float y, double time) {
    if (down_) return;
    down_ = true;
    pointer_ = pointer;
    start_x_ = x_ = x;
    start_y_ = y_ = y;
    start_time_ = time;
    left_slop_ = false;
    long_tap_ = false;
}

void GestureRecogniser::pointer_move(int pointer, float x, float y, double time) {
    if (!down_ || pointer != pointer_) return;
    check_long_tap(time);  // the hold was long enough before this move came
    x_ = x;
    y_ = y;
    // Never cleared until the next press, so a finger that wanders off and returns starts no long
    // tap.
    if (std::hypot(x - start_x_, y - start_y_) > thresholds_.slop) left_slop_ = true;
}

void GestureRecogniser::pointer_up(int pointer, float x, float y, double time) {
    if (!down_ || pointer != pointer_) return;
    // Must run while the pointer still counts as down: a hold that came due since the last update
    // then starts its long tap here, before the end is pushed below.
    pointer_move(pointer, x, y, time);
    down_ = false;
    if (long_tap_) {
        input_.push_long_tap_end({SwipeDirection::None, x, y});
        return;
    }
    float dx = x - start_x_, dy = y - start_y_;
    if (std::hypot(dx, dy) < thresholds_.swipe_distance || time - start_time_ > thresholds_.swipe_seconds) return;
    input_.push_swipe_end({direction_of(dx, dy), x, y});
}

void GestureRecogniser::pointer_cancel(int pointer) {
    if (!down_ || pointer != pointer_) return;
    down_ = false;
    // A cancel brings no position, so the last known one is reported.
    if (long_tap_) input_.push_long_tap_end({SwipeDirection::None, x_, y_});
}

void GestureRecogniser::update(double time) {
    if (down_) check_long_tap(time);
}

void GestureRecogniser::check_long_tap(double time) {
    if (long_tap_ || left_slop_ || time - start_time_ < thresholds_.long_tap_seconds) return;
    long_tap_ = true;
    input_.push_long_tap_start({SwipeDirection::None, x_, y_});
}

}  // namespace qs
