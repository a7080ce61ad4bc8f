#include "tools/block_type.h"

#include "core/game_manager.h"
#include "modifiers/modifier_manager.h"
#include "platform/render/ui.h"
#include "platform/scene/scene_object.h"

void _BlockType::on_start() {
    if (auto* image = object().get<qs::UiImage>())
        image->sprite = ModifierManager::Required().BlockSpriteData.GetBlockSprite(IBlock);
}

// The reset goes through the counter's rule with the block and threshold still in force, so a
// threshold of -1 left by the place tool collects one unit of the block chosen before.
void _BlockType::OOSetManager() {
    GameManager& game = GameManager::Required();
    ModifierManager& modifiers = ModifierManager::Required();
    modifiers.ModifierDivider(game.WinOriginal ? DelayBetweenMinesOriginal : DelayBetweenMinesNormall);
    game.BlockData.NumberOfMines(0);
    modifiers.SetModifierUI(IBlock, MinesToPop);
}

void _BlockType::OOChangeModifierSprite() {
    ModifierManager& modifiers = ModifierManager::Required();
    if (!modifiers.PickBlockShower || !modifiers.PickBlockShower->active_in_hierarchy()) return;
    modifiers.PickBlockShower->set_active(false);
    if (modifiers.Kruzok) modifiers.Kruzok->set_active(false);
    modifiers.OnClickModifiers();
    if (modifiers.SwipeShower) modifiers.SwipeShower->set_active(true);
}
