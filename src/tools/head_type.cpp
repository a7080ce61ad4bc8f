#include "tools/head_type.h"

#include "core/game_manager.h"
#include "modifiers/modifier_manager.h"
#include "platform/render/ui.h"
#include "platform/scene/scene_object.h"

void _HeadType::on_start() {
    if (auto* image = object().get<qs::UiImage>())
        image->sprite = ModifierManager::Required().HeadSpriteData.GetHeadSprite(IHead);
}

// The reset goes through the counter's rule with the mob and threshold still in force.
void _HeadType::OOSetManager() {
    GameManager& game = GameManager::Required();
    ModifierManager& modifiers = ModifierManager::Required();
    modifiers.ModifierDivider(game.WinOriginal ? DelayBetweenMinesOriginal : DelayBetweenMinesNormall);
    game.BlockData.NumberOfMines(0);
    modifiers.SetModifierUI(IHead, HitsToDie);
}
