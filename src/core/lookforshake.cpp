/*
 * GameManager ignores the argument, so each enable starts another CheckMining routine.
 */
#include "core/lookforshake.h"

#include "core/game_manager.h"

void lookforshake::on_enable() {
    GameManager& game = *GameManager::I();
    game.lookforshake(!game.lookforshake());
}
