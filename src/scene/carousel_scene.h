// The carousel of the scene: the pivot, the eight tools on it with their pictures, and the camera.
#pragma once

#include "scene/game_scene.h"

void build_carousel(GameScene& game, const SceneValues& values);
