// The tools with actions of their own: the placing hand, the bow with its arrow template, and flint
// and steel with its flame slots over the block and the container of its crackle sounds. Call it
// after the carousel and the presentation, and before the sounds, which give the bow its shot.
#pragma once

struct GameScene;
struct SceneValues;

void build_special_tools(GameScene& game, const SceneValues& values);
