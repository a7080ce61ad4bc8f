// Implements: touch, mouse, keyboard and devicemotion through Emscripten's html5 callbacks.
// Does not: ask for the motion permission (the page does that on its first tap, as iOS requires),
// read game pads, or follow more than the pointers the gesture recogniser follows.
#include "platform/input/web_input.h"

#include <cstring>

#include <emscripten/html5.h>

#include "platform/input/device_motion.h"

namespace qs {
namespace {

constexpr int mouse_pointer = -1;  // touches use their identifiers
constexpr Vec3 lying_flat{0, 0, -1};
constexpr Vec3 keyboard_jerk{0, -0.6f, -1};  // well past the default threshold, as a brisk shake

EM_BOOL on_touch(int type, const EmscriptenTouchEvent* event, void* user) {
    auto& input = *static_cast<WebInput*>(user);
    PointerPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART    ? PointerPhase::Down
                         : type == EMSCRIPTEN_EVENT_TOUCHMOVE   ? PointerPhase::Move
                         : type == EMSCRIPTEN_EVENT_TOUCHCANCEL ? PointerPhase::Cancel
                                                                : PointerPhase::Up;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (touch.isChanged) input.pointer(phase, int(touch.identifier), float(touch.targetX), float(touch.targetY));
    }
    return EM_TRUE;  // no scrolling, no zooming, no mouse events made up from the touch
}

EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* event, void* user) {
    auto& input = *static_cast<WebInput*>(user);
    if (event->button != 0) return EM_FALSE;
    PointerPhase phase = type == EMSCRIPTEN_EVENT_MOUSEDOWN   ? PointerPhase::Down
                         : type == EMSCRIPTEN_EVENT_MOUSEMOVE ? PointerPhase::Move
                                                              : PointerPhase::Up;
    if (phase == PointerPhase::Move && !(event->buttons & 1)) return EM_FALSE;
    input.pointer(phase, mouse_pointer, float(event->targetX), float(event->targetY));
    return EM_TRUE;
}

// Emscripten 3.1.6 never fills in `supportedFields`; a reading it lacks arrives as NaN instead.
EM_BOOL on_motion(int, const EmscriptenDeviceMotionEvent* event, void* user) {
    static_cast<WebInput*>(user)->motion(event->accelerationIncludingGravityX, event->accelerationIncludingGravityY,
                                         event->accelerationIncludingGravityZ);
    return EM_FALSE;
}

EM_BOOL on_key(int, const EmscriptenKeyboardEvent* event, void* user) {
    if (event->repeat) return EM_FALSE;
    static_cast<WebInput*>(user)->key(event->key);
    return EM_FALSE;
}

// Hands the page's events for `canvas` to `owner`, or, without an owner, takes them back.
void listen(const char* canvas, WebInput* owner) {
    auto touch = owner ? on_touch : nullptr;
    auto mouse = owner ? on_mouse : nullptr;
    emscripten_set_touchstart_callback(canvas, owner, EM_FALSE, touch);
    emscripten_set_touchmove_callback(canvas, owner, EM_FALSE, touch);
    emscripten_set_touchend_callback(canvas, owner, EM_FALSE, touch);
    emscripten_set_touchcancel_callback(canvas, owner, EM_FALSE, touch);
    emscripten_set_mousedown_callback(canvas, owner, EM_FALSE, mouse);
    emscripten_set_mousemove_callback(canvas, owner, EM_FALSE, mouse);
    emscripten_set_mouseup_callback(canvas, owner, EM_FALSE, mouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, owner, EM_FALSE, owner ? on_key : nullptr);
    emscripten_set_devicemotion_callback(owner, EM_FALSE, owner ? on_motion : nullptr);
}

}  // namespace

WebInput::WebInput(Input& input, GestureRecogniser& gestures, const char* canvas, PointerHandler pointers)
    : input_(input), gestures_(gestures), canvas_(canvas), pointers_(std::move(pointers)) {
    listen(canvas_, this);
    input_.set_acceleration(lying_flat);
}

WebInput::~WebInput() { listen(canvas_, nullptr); }

double WebInput::now() { return emscripten_get_now() / 1000.0; }

void WebInput::pointer(PointerPhase phase, int pointer, float css_x, float css_y) {
    // The canvas draws at the device's pixel ratio: CSS pixels to drawing pixels.
    double css_width = 1, css_height = 1;
    int width = 1, height = 1;
    emscripten_get_element_css_size(canvas_, &css_width, &css_height);
    emscripten_get_canvas_element_size(canvas_, &width, &height);
    float x = css_width > 0 ? css_x * float(width / css_width) : css_x;
    float y = css_height > 0 ? css_y * float(height / css_height) : css_y;
    pointers_(phase, pointer, x, y, now());
}

// Each reading goes to the game as it comes, so the detector sees every one even when the sensor
// reports faster than the page draws.
void WebInput::motion(double x, double y, double z) {
    std::optional<Vec3> reading = device_motion_in_g(x, y, z);
    if (reading && input_.push_motion(*reading)) motion_ = reading;
}

void WebInput::key(const char* name) {
    if (std::strcmp(name, " ") == 0) jerk_frames_ = 1;
    else if (std::strcmp(name, "ArrowLeft") == 0) input_.push_swipe_end({SwipeDirection::Left});
    else if (std::strcmp(name, "ArrowRight") == 0) input_.push_swipe_end({SwipeDirection::Right});
    else if (std::strcmp(name, "ArrowUp") == 0) input_.push_swipe_end({SwipeDirection::Up});
    else if (std::strcmp(name, "ArrowDown") == 0) input_.push_swipe_end({SwipeDirection::Down});
}

void WebInput::update(double time) {
    gestures_.update(time);
    // A keyboard shake is one more reading, among the sensor's if there is one.
    if (jerk_frames_ > 0) {
        input_.push_motion(keyboard_jerk);
        --jerk_frames_;
    }
    input_.set_acceleration(motion_.value_or(lying_flat));
}

}  // namespace qs
