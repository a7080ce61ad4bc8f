#include "scene/presentation/swing_motion.h"

#include "core/game_manager.h"
#include "core/tool_type.h"
#include "platform/scene/scene.h"

namespace {
constexpr const char* tween_name = "swing";
}

void SwingMotion::on_enable() {
    GameManager::Shaked.add(this, [this](qs::Behaviour&, const qs::EventArgs&) { swing(); });
}
void SwingMotion::on_disable() { GameManager::Shaked.remove(this); }
void SwingMotion::on_destroy() { GameManager::Shaked.remove(this); }

void SwingMotion::swing() {
    if (scene().tweens().running(tween_name)) return;  // still on its way: the next swing is heard only
    toolr front = GameManager::I()->ActiveTool;
    _ToolType* tool = nullptr;
    scene().for_each<_ToolType>([&](_ToolType& candidate) {
        if (candidate.iTool == front) tool = &candidate;
    });
    qs::SceneObject* picture = tool ? tool->object().find_child("tool") : nullptr;
    if (!picture) return;
    moving_ = &picture->transform();
    // In the tool's own space its forward is +z: towards the ring's centre, where the block is.
    qs::TweenSpec out = qs::move_by(*moving_, qs::Vec3(0, 0, lunge), seconds);
    out.local = true;
    out.name = tween_name;
    out.ease = qs::Ease::QuadOut;
    out.on_complete = [this] { spring_back(); };
    scene().tweens().start(std::move(out));
}

void SwingMotion::spring_back() {
    qs::TweenSpec back = qs::move_by(*moving_, qs::Vec3(0, 0, -lunge), seconds);
    back.local = true;
    back.name = tween_name;
    back.ease = qs::Ease::QuadOut;
    scene().tweens().start(std::move(back));
}
