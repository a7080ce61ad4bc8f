/*
 * Each frame, finds the entry that matches the modifier in force and puts the mark on it. The
 * search goes from the active tool to its group, then through that group's children, and gives
 * null at the first step that fails. A null result hides the mark.
 */
#include "scene/presentation/chosen_entry.h"

#include "core/game_manager.h"
#include "modifiers/modifier_manager.h"
#include "platform/scene/scene_object.h"
#include "tools/block_type.h"
#include "tools/head_type.h"

namespace {

// The component an entry carries decides whether it is compared as a block or as a mob; an entry
// with neither never matches.
bool is_chosen(const qs::SceneObject& entry, const ModifierManager& modifiers) {
    if (const auto* block = entry.get<_BlockType>()) return block->IBlock == modifiers.ActieveBlock;
    if (const auto* head = entry.get<_HeadType>()) return head->IHead == modifiers.ActieveHead;
    return false;
}

// The group's entry of the modifier in front, or none; the groups not held by the panel are not looked at.
const qs::SceneObject* chosen_entry(const ModifierManager& modifiers) {
    const GameManager* game = GameManager::I();
    const qs::SceneObject* group = game ? modifiers.group_of(game->ActiveTool) : nullptr;
    if (!group || group->parent() != modifiers.ModifierUI) return nullptr;
    for (const qs::SceneObject* entry : group->children())
        if (is_chosen(*entry, modifiers)) return entry;
    return nullptr;
}

}  // namespace

void ChosenEntry::on_update() {
    const ModifierManager* modifiers = ModifierManager::I();
    const qs::SceneObject* entry = modifiers ? chosen_entry(*modifiers) : nullptr;
    if (!mark) return;
    // Moved before it is shown, so the mark does not appear at its previous place.
    if (entry) mark->transform().set_position(entry->transform().position());
    if (mark->active_self() != (entry != nullptr)) mark->set_active(entry != nullptr);
}
