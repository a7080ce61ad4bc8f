#include "scene/shown_with_tool.h"

#include "core/game_manager.h"
#include "core/rotate_point.h"
#include "platform/scene/scene_object.h"

void ShownWithTool::on_enable() {
    GameManager* game = GameManager::I();
    pivot_ = game ? game->rotatePointData.RotatePoint : nullptr;
    if (!pivot_) return;
    pivot_->add_OnFinishRotate(this, [this](qs::Behaviour&, const qs::EventArgs&) {
        if (shown) shown->set_active(GameManager::Required().ActiveTool == tool);
    });
}

// While the scene is torn down the manager, and with it the pivot, may be gone already.
void ShownWithTool::on_disable() {
    if (!pivot_ || !GameManager::I()) return;
    pivot_->remove_OnFinishRotate(this);
    pivot_ = nullptr;
}
