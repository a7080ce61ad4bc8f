#include "modifiers/modifier_manager.h"

#include <charconv>
#include <limits>

#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "platform/prefs/prefs.h"
#include "platform/render/ui_text.h"
#include "platform/scene/scene_object.h"

namespace {
bool is_mob_tool(toolr tool) { return tool == toolr::sword || tool == toolr::bow; }
}  // namespace

void ModifierManager::on_create() {
    LoadTexturePack();
    MinesToPop(5);
    ModifierDivider(3);
    ActieveHead = headr::nothing;
    ActieveBlock = blockr::stone_cobblestone;
    HitsToKill = 3;
    modifierState = ModifierState::down;
}

// Replaces the base handler on purpose, as GameManager's does.
void ModifierManager::on_destroy() {}

std::string_view ModifierManager::current_key() const {
    return is_mob_tool(GameManager::I()->ActiveTool) ? PrefKeys::count(ActieveHead) : PrefKeys::count(ActieveBlock);
}

void ModifierManager::SetModifierCount() {
    qs::SceneObject* label = ModifierUICounter ? ModifierUICounter->child(0) : nullptr;
    qs::UiText* text = label ? label->get<qs::UiText>() : nullptr;
    if (!text) return;
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, services().prefs->get_int(current_key(), 0)).ptr;
    text->text.assign(digits, end);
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
