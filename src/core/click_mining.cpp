#include "core/click_mining.h"

#include "core/game_manager.h"

void ClickMining::ClickMine() {
    GameManager& game = GameManager::Required();
    // The menus are not looked at here; FireShakeEvent applies its own checks again.
    if (game.click_mining() && game.canMine() && game.mineTimer > game.DelayBetweenMines()) game.FireShakeEvent();
}
