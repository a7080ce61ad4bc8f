// Input on SDL. Pointers (mouse and touch) go to the shared gesture recogniser; the accelerometer
// comes from the device's own sensor when SDL finds one, else from a motion-sensing game pad's,
// else from the keyboard (the phone lying flat; Space gives one shake jerk, the arrow keys swipe).
// A sensor's readings are passed on one by one as SDL reports them, not once a frame. Readings are
// turned into the game's units and signs (g, upright at rest y = -1). The pad it reads is the one
// the haptics rumble. Every SDL event of the player's is translated here: keys, pads and sensors to
// the input hub, the mouse and touches to the app's pointer handler (in the renderer's output
// pixels), which routes them to the interface's controls or the gestures.
#pragma once

#include <functional>

#include "platform/input/gesture_recogniser.h"
#include "platform/input/input.h"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Sensor;
struct SDL_Renderer;

namespace qs {

class SdlInput {
public:
    using PointerHandler = std::function<void(PointerPhase, int pointer, float x, float y, double time)>;
    static constexpr int mouse_pointer = -1;  // touches use their finger ids

    // `pixels`: the renderer whose output pixels a touch is measured in.
    SdlInput(Input& input, GestureRecogniser& gestures, SDL_Renderer* pixels);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Keyboard, game pad and sensor events; the mouse's and touches' to `pointers`, at `time`.
    void handle(const SDL_Event& event, double time, const PointerHandler& pointers);

    // Once a frame, before the scene's step: the long taps' clock and, without a sensor, the
    // keyboard's reading of this frame. `read_motion` false: something else (a script) holds the
    // reading, and neither the sensor's readings nor the keyboard's are passed on.
    void update(double time, bool read_motion = true);
    _SDL_GameController* pad() const { return pad_; }
    // Looks again for a sensor, then a motion-sensing pad: for the app that opens SDL's sensor and
    // pad subsystems after its first frame is on screen.
    void look_for_motion_source();

    const char* motion_source() const;  // what the accelerometer is read from, for the log

private:
    void open_motion_source();
    void close_motion_source();
    void stream(const float reading[3]);

    Input& input_;
    GestureRecogniser& gestures_;
    SDL_Renderer* pixels_;
    _SDL_Sensor* sensor_ = nullptr;
    _SDL_GameController* pad_ = nullptr;
    int jerk_frames_ = 0;      // frames left of a keyboard shake
    bool read_motion_ = true;  // false while something else (a script) holds the reading
};

}  // namespace qs
