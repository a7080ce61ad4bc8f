#include "core/rotate_point.h"

#include "core/game_manager.h"
#include "platform/scene/scene.h"
#include "platform/system/log.h"

void RotatePoint::add_OnStartRotate(const void* owner, RotateEvent::Handler handler) {
    OnStartRotate.add(owner, std::move(handler));
}
void RotatePoint::remove_OnStartRotate(const void* owner) { OnStartRotate.remove(owner); }
void RotatePoint::add_OnFinishRotate(const void* owner, RotateEvent::Handler handler) {
    OnFinishRotate.add(owner, std::move(handler));
}
void RotatePoint::remove_OnFinishRotate(const void* owner) { OnFinishRotate.remove(owner); }

void RotatePoint::Rotate(direction direction) {
    if (IsRotating) return;
    // A turn asked for in this frame has not begun yet, so the lock is still free: a second one
    // would run alongside it and announce every start and end twice.
    if (scene().tweens().running(tween_name)) return;
    qs::TweenSpec turn = qs::rotate_to_by_speed(object().transform(), GetRotation(direction), RotationSpeed);
    turn.ease = qs::Ease::QuadOut;
    turn.name = tween_name;
    turn.on_start = [this] { FireOnStartRotating(); };
    turn.on_complete = [this] { FireOnFinishRotating(); };
    scene().tweens().start(std::move(turn));
}

qs::Vec3 RotatePoint::GetRotation(direction direction) const {
    float y = object().transform().euler_angles().y;
    float step = 360.0f / float(GameManager::Required().Tools.size());
    switch (direction) {
    case direction::right: y -= step; break;
    case direction::left: y += step; break;
    default: qs::log_error("BAD DIRECTION.I can only retrun rotation left&right"); return qs::Vec3(0, 0, 0);
    }
    return qs::Vec3(0, y, 0);
}

void RotatePoint::FireOnStartRotating() {
    if (!OnStartRotate.empty()) OnStartRotate.raise(*this, qs::EventArgs{});
    IsRotating = true;
}

void RotatePoint::FireOnFinishRotating() {
    if (!OnFinishRotate.empty()) OnFinishRotate.raise(*this, qs::EventArgs{});
    IsRotating = false;
}

// The lock is shared by the whole process; a carousel that ends mid-turn never sees its finish, so
// it lets go here, or the next start of the game would begin locked.
void RotatePoint::on_destroy() { IsRotating = false; }
