// Input on SDL. Pointers (mouse and touch) go to the shared gesture recogniser; the accelerometer
// comes from the device's own sensor when SDL finds one, else from a motion-sensing game pad's,
// else from the keyboard (the phone lying flat; Space gives one shake jerk, the arrow keys swipe).
// Readings are turned into the game's units and signs (g, upright at rest y = -1). The pad it reads
// is the one the haptics rumble. Presses of interface buttons are the app's: it hands over only
// the pointer events that are not theirs.
#pragma once

#include "platform/input/gesture_recogniser.h"
#include "platform/input/input.h"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Sensor;

namespace qs {

class SdlInput {
public:
    SdlInput(Input& input, GestureRecogniser& gestures);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Keyboard, game pad and sensor events.
    void handle(const SDL_Event& event);

    // Once a frame, before the scene's step: the long taps' clock and, unless something else holds
    // the reading (a script), the accelerometer reading of this frame.
    void update(double time, bool read_motion = true);
    _SDL_GameController* pad() const { return pad_; }

    const char* motion_source() const;  // what the accelerometer is read from, for the log

private:
    void open_motion_source();
    void close_motion_source();

    Input& input_;
    GestureRecogniser& gestures_;
    _SDL_Sensor* sensor_ = nullptr;
    _SDL_GameController* pad_ = nullptr;
    int jerk_frames_ = 0;  // frames left of a keyboard shake
};

}  // namespace qs
