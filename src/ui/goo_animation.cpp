/*
 * A press starts a routine that waits and then plays the animation; the panel is tested at the
 * press and not again after the wait.
 */
#include "ui/goo_animation.h"

#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "ui/move_menu_script.h"

void GooAnimation::PlayAnimation() {
    if (MoveMenuScript::left) start_routine("PlayAnim", PlayAnim());
}

qs::Routine GooAnimation::PlayAnim() {
    co_await qs::wait_seconds(1.5);
    if (auto* animation = object().get<qs::Animation>()) animation->play();
}
