#include "modifiers/move_modify_menu.h"

#include <cstdint>
#include <string>

#include "core/game_manager.h"
#include "platform/scene/scene.h"
#include "platform/system/log.h"

void MoveModifyMenu::on_create() {
    from = qs::Vec3(object().transform().local_position().x, 0, 0);
    slide_name_ = "MoveModifyMenu " + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

// A press during a slide starts the same slide afresh rather than a second one beside it: two
// completions would flip the direction twice and leave the next press going the wrong way.
void MoveModifyMenu::MenuMoving() {
    qs::TweenSpec slide = qs::move_to(object().transform(), left ? to : from, 0.5f);
    slide.local = true;
    slide.ease = qs::Ease::CubicOut;
    slide.name = slide_name_;
    slide.on_complete = [this] { somright(); };
    scene().tweens().stop(slide_name_);
    scene().tweens().start(std::move(slide));
    GameManager::Required().MenuOpen = left;
}

void MoveModifyMenu::somright() { left = !left; }

void MoveModifyMenu::on_update() {
    if (!log) return;
    qs::Vec3 at = object().transform().local_position();
    qs::log_info("(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + ")");
}
