// Input in the browser. Touches and the mouse on the canvas become pointer events in the canvas's
// drawing pixels, handed to the app (which routes button presses and passes the rest to the shared
// gesture recogniser); devicemotion's accelerationIncludingGravity becomes the accelerometer's
// readings in g, each passed on as it comes; without a motion sensor the phone lies flat, Space
// gives one shake jerk and the arrow keys swipe, as on the desktop. Everything arrives between
// frames, on the main thread.
#pragma once

#include <functional>
#include <optional>

#include "platform/input/gesture_recogniser.h"
#include "platform/input/input.h"

namespace qs {

class WebInput {
public:
    using PointerHandler = std::function<void(PointerPhase, int pointer, float x, float y, double time)>;

    // Listens on the canvas of the CSS selector `canvas` and on the window; stops in the destructor.
    WebInput(Input& input, GestureRecogniser& gestures, const char* canvas, PointerHandler pointers);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Once a frame, before the scene's step: the long taps' clock and the reading of this frame.
    void update(double time);

    static double now();  // seconds; the clock the events are stamped with

    // Entry points of the page's events (public for the callbacks only).
    void pointer(PointerPhase phase, int pointer, float css_x, float css_y);
    void motion(double x, double y, double z);
    void key(const char* name);

private:
    Input& input_;
    GestureRecogniser& gestures_;
    const char* canvas_;
    PointerHandler pointers_;
    std::optional<Vec3> motion_;  // the latest devicemotion reading, once one came
    int jerk_frames_ = 0;         // frames left of a keyboard shake
};

}  // namespace qs
