// What a player expects to see of mining: the block in
// front shown big at the ring's centre, its cracks and fragments, the tool's swing, and the
// counter under the block.
#pragma once

struct GameScene;
struct SceneValues;

void build_presentation(GameScene& game, const SceneValues& values);
