// Fills the block and mob catalogues of the modifier manager from the asset folders "blocks/" and
// "heads/", one picture per enumerator name.
#pragma once

#include "scene/game_scene.h"

void fill_sprite_catalogues(GameScene& game);
