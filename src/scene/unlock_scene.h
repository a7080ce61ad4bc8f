// The unlock part of the scene: the requirements panel with its three slots, the object that stands
// for the modifier controls, the won state's button, the bow tutorial, and the unlock panel's
// behaviour. The won state's texts are the settings part's, with the other localised labels.
#pragma once

#include "scene/game_scene.h"

void build_unlock(GameScene& game);
