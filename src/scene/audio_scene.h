// The sounds of the scene: the audio manager with its four channels, its clip tables filled from
// the generated sounds under <asset folder>/sounds/ (a missing clip is skipped), and the dig and
// pop sounds on every tool that digs blocks, the bow's shot and flint and steel's crackle. Call it
// after the tools, the bow included, are in the scene.
#pragma once

#include <string>

namespace qs {
class Audio;
class AudioClip;
}  // namespace qs
struct GameScene;

void build_audio(GameScene& game);
// A clip without variants, kept by the scene; none, and silence, when the folder lacks it.
qs::AudioClip* load_one(GameScene& game, qs::Audio& audio, const std::string& path);
