// Routes pointer events, already in reference layout pixels, by what the last frame drew (its draw
// list, topmost first). A pointer that goes down on a control, on a slider, on a layer that takes
// presses (a pop-up's dimming, a panel) or outside the layout (the bars) belongs to that until
// lifted, so no gesture is made of it: a slider follows the pointer; a control acts when the pointer
// is lifted over it again without having wandered off (a press that turns into a swipe presses
// nothing); the rest does nothing. A control that takes only taps keeps no pointer: it goes to the
// gestures, and the control is pressed only when the pointer is lifted over it as a tap (not moved
// off, not held into a long tap). Every other pointer goes to the shared gesture recogniser. Every
// app with a pointer, the headless runner included, uses it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/input/gesture_recogniser.h"
#include "platform/render/draw_list.h"
#include "scene/controls.h"

class PointerRouter {
public:
    // Told of every control the pointer pressed and every slider it took, after they acted (the
    // runner reports them).
    using Pressed = std::function<void(std::string_view control)>;

    PointerRouter(const qs::DrawList& list, const Controls& controls, qs::GestureRecogniser& gestures,
                  Pressed pressed = {})
        : list_(list), controls_(controls), gestures_(gestures), pressed_(std::move(pressed)) {}

    void down(int pointer, glm::vec2 at, double time);
    void move(int pointer, glm::vec2 at, double time);
    void up(int pointer, glm::vec2 at, double time);
    // A pointer the system took away (a touch cancelled): no control pressed, no swipe made.
    void cancel(int pointer);
    // Any of the four, as a backend hands them over.
    void handle(qs::PointerPhase phase, int pointer, glm::vec2 at, double time);

    // A press that wanders this far from where it went down is a swipe, no longer a press.
    static constexpr float press_slop = qs::GestureThresholds{}.slop;
    // Held this long, a finger on a control that takes only taps is a long tap, no longer a tap.
    static constexpr double tap_seconds = qs::GestureThresholds{}.long_tap_seconds;

private:
    void press_if_lifted_on(const std::string& control, glm::vec2 down_at, glm::vec2 at);

    const qs::DrawList& list_;
    const Controls& controls_;
    qs::GestureRecogniser& gestures_;
    Pressed pressed_;
    std::optional<int> captured_;
    std::string control_;              // the control the captured pointer went down on; empty: none
    std::string slider_;               // the slider it moves, if it went down on one
    const qs::UiSlider* dragged_ = nullptr;
    glm::vec2 down_at_{0};

    // A pointer that went down on a control that takes only taps, left to the gestures meanwhile.
    struct Tap {
        int pointer = 0;
        std::string control;
        glm::vec2 at{0};
        double time = 0;
    };
    std::optional<Tap> tap_;
};
