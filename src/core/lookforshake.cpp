/*
 * Enabling this component starts CheckMining; the negated value passed is ignored.
 */
#include "core/lookforshake.h"

#include "core/game_manager.h"

void lookforshake::on_enable() {
    GameManager& game = GameManager::Required();
    game.lookforshake(!game.lookforshake());
}
