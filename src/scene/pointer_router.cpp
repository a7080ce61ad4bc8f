#include "scene/pointer_router.h"

#include "platform/render/ui.h"
#include "platform/render/ui_hit_test.h"

void PointerRouter::down(int pointer, glm::vec2 at, double time) {
    if (overlay_ && overlay_(at)) {
        captured_ = pointer;
        return;
    }
    if (qs::UiSlider* slider = qs::slider_at(scene_, at)) {
        captured_ = pointer;
        dragged_ = slider;
        controls_.slide(slider->control, qs::slider_value_at(*slider, at));
        return;
    }
    if (qs::UiButton* button = qs::button_at(scene_, at)) {
        captured_ = pointer;
        controls_.press(button->control);
        return;
    }
    gestures_.pointer_down(pointer, at.x, at.y, time);
}

void PointerRouter::move(int pointer, glm::vec2 at, double time) {
    if (pointer != captured_) {
        gestures_.pointer_move(pointer, at.x, at.y, time);
    } else if (dragged_) {
        controls_.slide(dragged_->control, qs::slider_value_at(*dragged_, at));
    }
}

void PointerRouter::up(int pointer, glm::vec2 at, double time) {
    if (pointer == captured_) {
        captured_.reset();
        dragged_ = nullptr;
        return;
    }
    gestures_.pointer_up(pointer, at.x, at.y, time);
}
