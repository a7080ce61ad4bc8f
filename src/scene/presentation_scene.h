// What a player expects to see of mining: the backdrop behind the ring, the block in front shown
// big at the ring's centre with how it answers a swing, the ring's tools where they are seen, and
// the counter under the block; and the start-up cover over everything for its second.
#pragma once

struct GameScene;
struct SceneValues;

void build_presentation(GameScene& game, const SceneValues& values);
// Last of all the interface, so it lies over every other element while it shows.
void build_start_cover(GameScene& game);
