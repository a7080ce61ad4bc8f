// The picker panel: the modifier button slides it up by half the screen with the group of entries
// that fits the tool in front, the next press or a carousel turn slides it down again, and the first
// press leads a first-time player on to the next hint.
#include <array>

#include "core/game_manager.h"
#include "modifiers/modifier_manager.h"
#include "platform/render/ui.h"
#include "platform/scene/scene.h"

namespace {

constexpr std::string_view slide_name = "ModifierUI";

}  // namespace

qs::SceneObject* ModifierManager::group_of(toolr tool) const {
    switch (tool) {
        case toolr::pickaxe: return PicaxeModifiers;
        case toolr::sword:
        case toolr::bow: return WeaponModifiers;
        case toolr::shovel: return ShovelModifier;
        case toolr::axe: return AxeModifiers;
        case toolr::place: return PlaceModifiers;
        default: return nullptr;
    }
}

void ModifierManager::OnClickModifiers() {
    if (OpenModifiersTutorial && OpenModifiersTutorial->active_in_hierarchy()) {
        OpenModifiersTutorial->set_active(false);
        if (PickBlockShower) PickBlockShower->set_active(true);
        if (Kruzok) Kruzok->set_active(true);
    }
    if (!canOpenMenu) return;
    GameManager& game = GameManager::Required();
    if (modifierState == ModifierState::up) {
        MoveModifierUI(ModifierState::down);
        game.mining.release(MiningHold::modifier_picker);
    } else if (modifierState == ModifierState::down) {
        ParentProperModifiers(game.ActiveTool);
        MoveModifierUI(ModifierState::up);
        if (game.click_mining()) game.mining.hold(MiningHold::modifier_picker);
    }
}

void ModifierManager::MoveModifierUI(ModifierState dir) {
    if (dir != ModifierState::up && dir != ModifierState::down) return;
    modifierState = dir;
    place_panel(dir);
    if (dir == ModifierState::up) ++counter;
}

// Slides to the fixed closed place or to half a screen above it, so a press or a turn during a
// slide never shifts either place. In the layout y grows downwards: up is negative.
void ModifierManager::place_panel(ModifierState dir) {
    if (!ModifierUI) return;
    const float h = float(int(qs::reference_height) / 2);
    qs::Vec3 target = dir == ModifierState::up ? closed_position_ - qs::Vec3(0, h, 0) : closed_position_;
    qs::Tweens& tweens = scene().tweens();
    tweens.stop(slide_name);
    qs::TweenSpec slide = qs::move_to(ModifierUI->transform(), target, ModifierUIMS);
    slide.ease = qs::Ease::BackOut;
    slide.name = slide_name;
    tweens.start(std::move(slide));
    qs::SceneObject* handle = ModifierUI->child(0);
    if (qs::SceneObject* arrow = handle ? handle->child(0) : nullptr)
        arrow->transform().set_local_scale(qs::Vec3(1, dir == ModifierState::up ? -1 : 1, 1));
}

void ModifierManager::ParentProperModifiers(toolr activetool) {
    if (!ModifierUI) return;
    // The top of the panel's hierarchy; the scene's root when the panel is at the top itself.
    qs::SceneObject* root = &ModifierUI->root();
    if (root == ModifierUI) root = nullptr;
    for (qs::SceneObject* group : {ShovelModifier, AxeModifiers, WeaponModifiers, PicaxeModifiers, PlaceModifiers})
        if (group) group->set_parent(root);
    if (qs::SceneObject* group = group_of(activetool)) group->set_parent(ModifierUI);
}
