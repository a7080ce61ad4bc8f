/*
 * Decides at the moment a pointer goes down who owns it, and keeps that decision until it is
 * lifted or cancelled. A captured pointer is handled here alone, and the gesture recogniser never
 * hears of it. Other pointers are passed on at every phase, with at most one of them also
 * remembered as a possible tap. Both ways of pressing end in the same check at the lift, which
 * looks the control up again in the draw list.
 */
#include "scene/pointer_router.h"

#include <glm/geometric.hpp>

#include "platform/render/ui.h"
#include "platform/render/ui_hit_test.h"

void PointerRouter::down(int pointer, glm::vec2 at, double time) {
    if (captured_) {  // one pointer at a time on the interface; a second finger is left to the gestures
        gestures_.pointer_down(pointer, at.x, at.y, time);
        return;
    }
    const qs::HitRegion* hit = list_.hit_at(at);
    // Two cases stay with the gestures: empty space inside the layout, and a control that takes
    // only taps. What remains is captured, even where there is no control to press.
    if ((!hit && qs::in_layout(at)) || (hit && hit->taps_only)) {
        if (hit) tap_ = Tap{pointer, std::string(hit->control), at, time};
        gestures_.pointer_down(pointer, at.x, at.y, time);
        return;
    }
    captured_ = pointer;
    down_at_ = at;
    control_.clear();
    slider_.clear();
    dragged_ = nullptr;
    if (!hit) return;  // the bars: inert
    if (hit->slider) {
        dragged_ = hit->slider;
        slider_ = hit->slider->control;
        // The slider jumps to the pointer at once, without waiting for a move. The control name
        // stays empty, so lifting the pointer presses nothing.
        controls_.slide(slider_, qs::slider_value_at(*dragged_, at));
        if (pressed_) pressed_(slider_);
    } else {
        control_ = hit->control;
    }
}

void PointerRouter::move(int pointer, glm::vec2 at, double time) {
    if (pointer != captured_) {
        if (tap_ && tap_->pointer == pointer && glm::distance(at, tap_->at) > press_slop) tap_.reset();
        gestures_.pointer_move(pointer, at.x, at.y, time);
    } else if (dragged_) {
        controls_.slide(slider_, qs::slider_value_at(*dragged_, at));
    } else if (glm::distance(at, down_at_) > press_slop) {
        // Forgetting the name is final: a pointer that wanders off and comes back before the lift
        // still presses nothing.
        control_.clear();
    }
}

void PointerRouter::up(int pointer, glm::vec2 at, double time) {
    if (pointer != captured_) {
        gestures_.pointer_up(pointer, at.x, at.y, time);
        if (!tap_ || tap_->pointer != pointer) return;
        // Moved into a local and cleared first, so the press works on its own copy and finds no
        // tap pending.
        Tap tap = std::move(*tap_);
        tap_.reset();
        if (time - tap.time < tap_seconds) press_if_lifted_on(tap.control, tap.at, at);
        return;
    }
    captured_.reset();
    dragged_ = nullptr;
    std::string control = std::move(control_);
    control_.clear();
    press_if_lifted_on(control, down_at_, at);
}

// A control acts when the pointer is lifted near where it went down, over the control it went down on.
void PointerRouter::press_if_lifted_on(const std::string& control, glm::vec2 down_at, glm::vec2 at) {
    if (control.empty() || glm::distance(at, down_at) > press_slop) return;
    // Looked up afresh because the list may have changed since the pointer went down; a control
    // that is gone or covered by then is not pressed.
    const qs::HitRegion* hit = list_.hit_at(at);
    if (!hit || hit->control != control) return;
    controls_.press(control);
    if (pressed_) pressed_(control);
}

void PointerRouter::handle(qs::PointerPhase phase, int pointer, glm::vec2 at, double time) {
    switch (phase) {
    case qs::PointerPhase::Down: down(pointer, at, time); break;
    case qs::PointerPhase::Move: move(pointer, at, time); break;
    case qs::PointerPhase::Up: up(pointer, at, time); break;
    case qs::PointerPhase::Cancel: cancel(pointer); break;
    }
}

void PointerRouter::cancel(int pointer) {
    if (tap_ && tap_->pointer == pointer) tap_.reset();
    // The gestures are told only of pointers they were given. For a captured slider, values
    // already sent stay as they are.
    if (pointer != captured_) {
        gestures_.pointer_cancel(pointer);
        return;
    }
    captured_.reset();
    dragged_ = nullptr;
    control_.clear();
}
