// Input as the game sees it: the accelerometer reading in g (y along the long side, +y towards the
// top edge, a phone upright at rest reads y = -1), and the gesture events of the one shared
// recogniser. Every backend (SDL, the browser, the runner's script) reports through the entry points
// below; gestures are queued and delivered at the start of the next frame, on the main thread.
#pragma once

#include <vector>

#include "platform/events/event.h"
#include "platform/scene/transform.h"

namespace qs {

enum class SwipeDirection { None, Left, Right, Up, Down, Other };

struct Gesture {
    SwipeDirection swipe = SwipeDirection::None;
    float x = 0, y = 0;  // where it ended, in reference layout pixels
};

class Input {
public:
    Input() { pending_.reserve(16); }

    Vec3 acceleration() const { return acceleration_; }

    // Entry points for backends.
    void set_acceleration(Vec3 reading_in_g) { acceleration_ = reading_in_g; }
    void push_swipe_end(Gesture gesture) { pending_.push_back({Kind::SwipeEnd, gesture}); }
    void push_long_tap_start(Gesture gesture) { pending_.push_back({Kind::LongTapStart, gesture}); }
    void push_long_tap_end(Gesture gesture) { pending_.push_back({Kind::LongTapEnd, gesture}); }

    void deliver_pending();  // called by the scene before each frame

    Event<const Gesture&> SwipeEnd;
    Event<const Gesture&> LongTapStart;
    Event<const Gesture&> LongTapEnd;

private:
    enum class Kind { SwipeEnd, LongTapStart, LongTapEnd };
    struct Pending {
        Kind kind;
        Gesture gesture;
    };

    Vec3 acceleration_{0, 0, -1};  // lying flat until a backend says otherwise
    std::vector<Pending> pending_;
    std::vector<Pending> delivering_;
};

}  // namespace qs
