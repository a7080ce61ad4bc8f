// The sounds of the scene: the audio manager with its four channels, its clip tables filled from
// the generated sounds under <asset folder>/sounds/ (a missing clip is skipped), and the dig and
// pop sounds on every tool that digs blocks, the bow's shot and flint and steel's crackle. Call it
// after the tools, the bow included, are in the scene.
#pragma once

struct GameScene;

void build_audio(GameScene& game);
