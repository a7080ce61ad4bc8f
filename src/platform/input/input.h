// Input as the game sees it: the accelerometer's readings in g (y along the long side, +y towards
// the top edge, a phone upright at rest reads y = -1), and the gesture events of the one shared
// recogniser. Every backend (SDL, the browser, the runner's script) reports through the entry points
// below; readings and gestures are queued and handed over at the start of the next frame, on the
// main thread.
//
// A sensor read once a frame (the keyboard, the runner's script) sets the reading, which stands for
// every frame from then on. A sensor that reports at its own rate (the browser's devicemotion, SDL's
// sensor events) pushes each reading as it comes: a frame takes every reading pushed since the frame
// before, sharing the frame's time between them, so none is lost when the sensor is faster than the
// frames; the latest stands for the frames in which none came. Readings that are not finite numbers
// are refused.
#pragma once

#include <span>
#include <vector>

#include "platform/events/event.h"
#include "platform/scene/transform.h"

namespace qs {

enum class SwipeDirection { None, Left, Right, Up, Down, Other };

// A pointer's events as a backend hands them to the app, which routes them to the interface or the
// gestures. Cancel: the system took the pointer away (a touch cancelled).
enum class PointerPhase { Down, Move, Up, Cancel };

struct MotionSample {
    Vec3 reading;         // in g
    double seconds = 0;   // how much of the frame's time it stands for
};

struct Gesture {
    SwipeDirection swipe = SwipeDirection::None;
    float x = 0, y = 0;  // where it ended, in reference layout pixels
};

class Input {
public:
    // Room for a second of a 120 Hz sensor between two frames; past that, the newest reading replaces
    // the last one kept.
    static constexpr std::size_t motion_capacity = 128;

    Input();

    Vec3 acceleration() const { return acceleration_; }  // the latest reading
    std::span<const MotionSample> motion() const { return motion_; }  // this frame's readings, oldest first

    // Entry points for backends. Both return false for a reading that is not finite, which is kept out.
    bool set_acceleration(Vec3 reading_in_g);
    bool push_motion(Vec3 reading_in_g);
    void push_swipe_end(Gesture gesture) { pending_.push_back({Kind::SwipeEnd, gesture}); }
    void push_long_tap_start(Gesture gesture) { pending_.push_back({Kind::LongTapStart, gesture}); }
    void push_long_tap_end(Gesture gesture) { pending_.push_back({Kind::LongTapEnd, gesture}); }

    void deliver_pending();                      // called by the scene before each frame
    void start_frame_motion(double frame_time);  // called by the scene before each frame: fills motion()

    Event<const Gesture&> SwipeEnd;
    Event<const Gesture&> LongTapStart;
    Event<const Gesture&> LongTapEnd;

private:
    enum class Kind { SwipeEnd, LongTapStart, LongTapEnd };
    struct Pending {
        Kind kind;
        Gesture gesture;
    };

    bool accept(Vec3 reading);

    Vec3 acceleration_{0, 0, -1};  // lying flat until a backend says otherwise
    bool refusal_logged_ = false;
    std::vector<Vec3> arriving_;          // pushed since the last frame
    std::vector<MotionSample> motion_;    // this frame's
    std::vector<Pending> pending_;
    std::vector<Pending> delivering_;
};

}  // namespace qs
