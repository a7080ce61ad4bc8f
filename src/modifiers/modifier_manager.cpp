#include "modifiers/modifier_manager.h"

#include <charconv>
#include <limits>

#include "ads/ADD.h"
#include "core/game_manager.h"
#include "core/rotate_point.h"
#include "core/pref_keys.h"
#include "platform/prefs/prefs.h"
#include "platform/render/ui.h"
#include "platform/render/ui_text.h"
#include "platform/scene/scene_object.h"

bool is_mob_tool(toolr tool) { return tool == toolr::sword || tool == toolr::bow; }

void ModifierManager::on_create() {
    LoadTexturePack();
    MinesToPop(5);
    ModifierDivider(3);
    ActieveHead = headr::nothing;
    ActieveBlock = blockr::stone_cobblestone;
    HitsToKill = 3;
    modifierState = ModifierState::down;
    if (ModifierUI) closed_position_ = ModifierUI->transform().position();
    saved_text_.reserve(32);
}

// The game manager has found the pivot on its creation, which comes first.
void ModifierManager::on_enable() {
    GameManager* game = GameManager::I();
    subscribed_pivot_ = game ? game->rotatePointData.RotatePoint : nullptr;
    if (!subscribed_pivot_) return;
    subscribed_pivot_->add_OnStartRotate(this, [this](qs::Behaviour& sender, const qs::EventArgs& args) {
        OnStartRotate(sender, args);
    });
    subscribed_pivot_->add_OnFinishRotate(this, [this](qs::Behaviour& sender, const qs::EventArgs& args) {
        OnFinishRotate(sender, args);
    });
}

// The starting block, with the mob threshold as its threshold: cobblestone and 3. The first tool's
// saved modifier is loaded only at the end of the first turn.
void ModifierManager::on_start() {
    SetModifierUI(ActieveBlock, HitsToKill);
    if (PlaceBuildText) PlaceBuildText->set_active(false);
}

void ModifierManager::on_disable() { UnsubscribeEvent(); }

// Replaces the base handler on purpose, as GameManager's does.
void ModifierManager::on_destroy() { UnsubscribeEvent(); }

// While the scene is torn down the game manager may be gone, and the pivot's handlers with it.
void ModifierManager::UnsubscribeEvent() {
    if (!subscribed_pivot_ || !GameManager::I()) return;
    subscribed_pivot_->remove_OnStartRotate(this);
    subscribed_pivot_->remove_OnFinishRotate(this);
    subscribed_pivot_ = nullptr;
}

void ModifierManager::ShwoAdmobNaF() { ADD::ShowAdMob(); }

std::string_view ModifierManager::current_key() const {
    return is_mob_tool(GameManager::Required().ActiveTool) ? PrefKeys::count(ActieveHead) : PrefKeys::count(ActieveBlock);
}

void ModifierManager::SetModifierCount() { show_count(current_key()); }

void ModifierManager::show_count(std::string_view key) {
    qs::SceneObject* label = ModifierUICounter ? ModifierUICounter->child(0) : nullptr;
    qs::UiText* text = label ? label->get<qs::UiText>() : nullptr;
    if (!text) return;
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, services().prefs->get_int(key, 0)).ptr;
    text->text.assign(digits, end);
}

void ModifierManager::show_picture(const qs::Sprite* sprite) {
    qs::UiImage* image = ModifierUICounter ? ModifierUICounter->get<qs::UiImage>() : nullptr;
    if (image) image->sprite = sprite;
}

void ModifierManager::IncrementModifierCount() {
    qs::Prefs& prefs = *services().prefs;
    int count = prefs.get_int(current_key(), 0);
    // At the largest count the unit is not added: wrapping round would wipe out the player's progress.
    if (count == std::numeric_limits<int>::max()) return;
    prefs.set_int(current_key(), count + 1);
}

void ModifierManager::DecrementModifierCount() {
    qs::Prefs& prefs = *services().prefs;
    int count = prefs.get_int(current_key(), 0);
    if (count < 1) return;
    prefs.set_int(current_key(), count - 1);
}

void ModifierManager::ResetAllModifiers() {
    qs::Prefs& prefs = *services().prefs;
    for (std::string_view name : EnumNames<blockr>::names) prefs.set_int(name, 0);
    for (std::string_view name : EnumNames<headr>::names) prefs.set_int(name, 0);
}
