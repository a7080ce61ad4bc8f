#include "scene/pointer_router.h"

#include "platform/render/ui.h"
#include "platform/render/ui_hit_test.h"

void PointerRouter::down(int pointer, glm::vec2 at, double time) {
    if (qs::UiButton* button = qs::button_at(scene_, at)) {
        captured_ = pointer;
        controls_.press(button->control);
        return;
    }
    gestures_.pointer_down(pointer, at.x, at.y, time);
}

void PointerRouter::move(int pointer, glm::vec2 at, double time) {
    if (pointer != captured_) gestures_.pointer_move(pointer, at.x, at.y, time);
}

void PointerRouter::up(int pointer, glm::vec2 at, double time) {
    if (pointer == captured_) {
        captured_.reset();
        return;
    }
    gestures_.pointer_up(pointer, at.x, at.y, time);
}
