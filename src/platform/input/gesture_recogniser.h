// The one gesture recogniser every input backend shares: pointer down, move and up (with the time
// they happened) become swipe ends and long-tap starts and ends, pushed into the Input hub. One
// pointer is followed at a time; others are ignored until it is lifted. Positions are in reference
// layout pixels (1080 x 1920 portrait), y growing downwards as on the screen.
//
//   swipe end      the pointer is lifted at least `swipe_distance` from where it went down, within
//                  `swipe_seconds`, and no long tap began; its direction is the larger of the two
//                  movements (left, right, up or down)
//   long-tap start the pointer has stayed within `slop` of where it went down for `long_tap_seconds`
//   long-tap end   the pointer of a long tap is lifted (wherever it went after the long tap began)
//                  or taken away by the system; a pointer taken away makes no swipe
#pragma once

#include "platform/input/input.h"

namespace qs {

struct GestureThresholds {
    float swipe_distance = 100;      // about 5 mm on a phone: a deliberate flick, not a wobbly tap
    double swipe_seconds = 1.0;      // slower than this is a drag that was given up, not a swipe
    float slop = 24;                 // a finger resting on glass still wanders this far
    double long_tap_seconds = 0.5;   // the hold the phone's own long press waits for
};

class GestureRecogniser {
public:
    explicit GestureRecogniser(Input& input, GestureThresholds thresholds = {})
        : input_(input), thresholds_(thresholds) {}

    void pointer_down(int pointer, float x, float y, double time);
    void pointer_move(int pointer, float x, float y, double time);
    void pointer_up(int pointer, float x, float y, double time);
    void pointer_cancel(int pointer);  // the system took the pointer away (a touch cancelled)
    // Called every frame with the clock: a held, unmoving pointer sends no moves, yet its long tap
    // must begin on time.
    void update(double time);

private:
    void check_long_tap(double time);

    Input& input_;
    GestureThresholds thresholds_;
    bool down_ = false;
    int pointer_ = 0;
    float start_x_ = 0, start_y_ = 0;
    float x_ = 0, y_ = 0;
    double start_time_ = 0;
    bool left_slop_ = false;
    bool long_tap_ = false;
};

}  // namespace qs
