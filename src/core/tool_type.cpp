/*
 * Tells the game which tool faces the camera after a carousel turn. Enabled tools listen for the
 * pivot's finish event; the one in front writes itself to GameManager's ActiveTool and fills an
 * empty block or mob with its default. ModifierManager's handler for the same event reads both, so
 * the tools' handlers must be added before it. The tool's picture is chosen once, at start.
 */
#include "core/tool_type.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/game_manager.h"
#include "core/rotate_point.h"
#include "modifiers/modifier_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"

void _ToolType::on_create() { rotatePoint = scene().find_first<IRotatePoint>().get(); }

void _ToolType::on_enable() {
    if (rotatePoint)
        rotatePoint->add_OnFinishRotate(this, [this](qs::Behaviour& sender, const qs::EventArgs& args) {
            OnFinishRotate(sender, args);
        });
}

void _ToolType::on_disable() { UnsubscribeEvent(); }
void _ToolType::on_destroy() { UnsubscribeEvent(); }

void _ToolType::UnsubscribeEvent() {
    if (rotatePoint) rotatePoint->remove_OnFinishRotate(this);
}

void _ToolType::on_start() {
    qs::SceneObject* picture = object().find_child("tool");
    qs::SpriteRenderer* renderer = picture ? picture->get<qs::SpriteRenderer>() : nullptr;
    ModifierManager& modifiers = ModifierManager::Required();
    if (renderer) renderer->sprite = modifiers.ToolSpriteData.GetToolSprite(iTool);
    TexturePack pack = modifiers.ActiveTexturePack();
    // These pictures keep the angle the scene gives them.
    if (iTool == toolr::flintSteel || iTool == toolr::bow || iTool == toolr::place) return;
    // The renderer is found only through `picture`, so testing it covers both pointers.
    if (renderer) picture->transform().set_local_euler_angles(qs::Vec3(0, 0, pack == TexturePack::Initial ? 90 : 135));
}

void _ToolType::OnFinishRotate(qs::Behaviour&, const qs::EventArgs&) {
    ReportIfImOnScreen();
    // Straight into the field: a turn starts the new tool's count afresh and collects nothing.
    GameManager::Required().BlockData.numberOfMines = 0;
}

void _ToolType::ReportIfImOnScreen() {
    GameManager& game = GameManager::Required();
    if (!game.mainCameraT) return;
    // The front tool faces the way the camera looks; its neighbours on the ring are 45 degrees off.
    float d = glm::dot(object().transform().forward(), game.mainCameraT->forward());
    // The dot product is the cosine of the angle between the two: 0 degrees gives 1 and passes; 45
    // gives about 0.71, which is 0.29 off, and returns.
    if (!(std::abs(d - 1) < 0.1f)) return;
    game.ActiveTool = iTool;
    ModifierManager& modifiers = ModifierManager::Required();
    if (iTool == toolr::pickaxe && modifiers.showmine) {
        // Cleared first, so later turns to the pickaxe don't start the hint again.
        modifiers.showmine = false;
        start_routine("ShowShake", ShowShake());
    }
    if (modifiers.PlaceBuildText) modifiers.PlaceBuildText->set_active(iTool == toolr::place);
    // SaveModifierToPP emptied both fields as the turn began, so the default lands here and
    // becomes SetSavedModifier's fallback when nothing is saved.
    if (iTool == toolr::sword || (iTool == toolr::bow && DefaultHead != headr::nothing)) {
        if (modifiers.ActieveHead == headr::nothing) modifiers.ActieveHead = DefaultHead;
    } else if (modifiers.ActieveBlock == blockr::nothing && DefaultBlock != blockr::nothing) {
        modifiers.ActieveBlock = DefaultBlock;
    }
}

qs::Routine _ToolType::ShowShake() {
    qs::SceneObject* hint = ModifierManager::Required().Shake;
    if (!hint) co_return;
    hint->set_active(true);
    co_await qs::wait_seconds(5);
    hint->set_active(false);
}
