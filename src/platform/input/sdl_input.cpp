/*
 * Turns SDL events and a once-a-frame tick into accelerometer readings, swipes and pointer calls.
 * At most one of `sensor_` and `pad_` is open, the sensor tried first; which one is open decides
 * whose events reach `stream` and whether `update` supplies the keyboard's reading instead.
 * `handle` only notes a shake in `jerk_frames_` and `update` spends it, so a frame's events must
 * be handled before its `update` for Space to count in that frame.
 */
#include "platform/input/sdl_input.h"

#include <cmath>

#include <SDL.h>

namespace qs {
namespace {

// SDL reports m/s^2 with gravity's reaction (upright at rest +9.8 on y); the game wants g pointing
// the way gravity pulls (upright at rest -1 on y).
Vec3 to_game_units(const float reading[3]) {
    // A device lying face up reports about +9.8 on z, which becomes (0, 0, -1), the same as
    // `lying_flat`.
    return Vec3(-reading[0], -reading[1], -reading[2]) / SDL_STANDARD_GRAVITY;
}

constexpr Vec3 lying_flat{0, 0, -1};
constexpr Vec3 keyboard_jerk{0, -0.6f, -1};  // well past the default threshold, as a brisk shake

}  // namespace

SdlInput::SdlInput(Input& input, GestureRecogniser& gestures, SDL_Renderer* pixels)
    : input_(input), gestures_(gestures), pixels_(pixels) {
    open_motion_source();
    input_.set_acceleration(lying_flat);
}

SdlInput::~SdlInput() { close_motion_source(); }

void SdlInput::open_motion_source() {
    // A sensor that fails to open leaves `sensor_` null, so the search goes on to the next one.
    for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_ = SDL_SensorOpen(i);
    for (int i = 0; i < SDL_NumJoysticks() && !sensor_ && !pad_; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* pad = SDL_GameControllerOpen(i);
        // SDL leaves a pad's sensors off until they are enabled; a pad that lacks one or refuses
        // is closed again.
        if (pad && SDL_GameControllerHasSensor(pad, SDL_SENSOR_ACCEL) &&
            SDL_GameControllerSetSensorEnabled(pad, SDL_SENSOR_ACCEL, SDL_TRUE) == 0) {
            pad_ = pad;
        } else if (pad) {
            SDL_GameControllerClose(pad);
        }
    }
}

void SdlInput::look_for_motion_source() {
    close_motion_source();
    open_motion_source();
}

void SdlInput::close_motion_source() {
    if (sensor_) SDL_SensorClose(sensor_);
    if (pad_) SDL_GameControllerClose(pad_);
    sensor_ = nullptr;
    pad_ = nullptr;
}

const char* SdlInput::motion_source() const {
    return sensor_ ? "the device's accelerometer" : pad_ ? "the game pad's accelerometer" : "the keyboard (Space shakes)";
}

void SdlInput::handle(const SDL_Event& event, double time, const PointerHandler& pointers) {
    auto finger = [&](PointerPhase phase) {
        // SDL gives touches as fractions of the window: 0.5 across an output 1080 wide becomes
        // 540.
        int width = 1, height = 1;
        SDL_GetRendererOutputSize(pixels_, &width, &height);
        pointers(phase, int(event.tfinger.fingerId), event.tfinger.x * float(width), event.tfinger.y * float(height), time);
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: pointers(PointerPhase::Down, mouse_pointer, float(event.button.x), float(event.button.y), time); break;
    case SDL_MOUSEMOTION: pointers(PointerPhase::Move, mouse_pointer, float(event.motion.x), float(event.motion.y), time); break;
    case SDL_MOUSEBUTTONUP: pointers(PointerPhase::Up, mouse_pointer, float(event.button.x), float(event.button.y), time); break;
    case SDL_FINGERDOWN: finger(PointerPhase::Down); break;
    case SDL_FINGERMOTION: finger(PointerPhase::Move); break;
    case SDL_FINGERUP: finger(PointerPhase::Up); break;
    case SDL_KEYDOWN:
        if (event.key.repeat) break;
        switch (event.key.keysym.sym) {
        // Set rather than added to: two presses before the next `update` still give one jerk.
        case SDLK_SPACE: jerk_frames_ = 1; break;
        case SDLK_LEFT: input_.push_swipe_end({SwipeDirection::Left}); break;
        case SDLK_RIGHT: input_.push_swipe_end({SwipeDirection::Right}); break;
        case SDLK_UP: input_.push_swipe_end({SwipeDirection::Up}); break;
        case SDLK_DOWN: input_.push_swipe_end({SwipeDirection::Down}); break;
        default: break;
        }
        break;
    case SDL_SENSORUPDATE:
        if (sensor_ && event.sensor.which == SDL_SensorGetInstanceID(sensor_))
            stream(event.sensor.data);
        break;
    case SDL_CONTROLLERSENSORUPDATE:
        // A pad's gyroscope arrives as this same event type, so the sensor kind is checked too.
        if (!sensor_ && pad_ && event.csensor.sensor == SDL_SENSOR_ACCEL &&
            event.csensor.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)))
            stream(event.csensor.data);
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        // Even a pad still in use is closed and reopened here, so a pointer taken from `pad()`
        // must not be kept across events.
        if (!sensor_) look_for_motion_source();
        break;
    default: break;
    }
}

// A sensor's readings stream in as events, so the detector sees every one; without a sensor the
// keyboard's reading is held for every frame.
void SdlInput::stream(const float reading[3]) {
    if (read_motion_) input_.push_motion(to_game_units(reading));
}

void SdlInput::update(double time, bool read_motion) {
    gestures_.update(time);
    read_motion_ = read_motion;
    if (!read_motion || sensor_ || pad_) return;
    // One press gives the jerk for one frame, then the count is 0 and the next frame lies flat
    // again.
    input_.set_acceleration(jerk_frames_ > 0 ? keyboard_jerk : lying_flat);
    if (jerk_frames_ > 0) --jerk_frames_;
}

}  // namespace qs
