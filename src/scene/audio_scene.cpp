#include "scene/audio_scene.h"

#include <string>

#include "audio/audio_manager.h"
#include "core/tool_type.h"
#include "scene/game_scene.h"
#include "tools/bow.h"
#include "tools/dig.h"
#include "tools/hit.h"
#include "tools/kill.h"
#include "tools/pop.h"

namespace {

using Clips = AudioManager::Clips;

// Every numbered variant of a sound, `<stem>_1` upward, up to the first number with no file.
Clips load_variants(GameScene& game, qs::Audio& audio, const std::string& stem) {
    Clips clips;
    for (int n = 1;; ++n) {
        std::string path = stem + "_" + std::to_string(n);
        if (!audio.has_clip_file(path)) return clips;
        if (auto clip = audio.load_clip(path)) {
            clips.push_back(clip.get());
            game.sound_clips.push_back(std::move(clip));
        }
    }
}

qs::AudioClip* load_single(GameScene& game, qs::Audio& audio, const std::string& stem) {
    Clips clips = load_variants(game, audio, stem);
    return clips.empty() ? nullptr : clips.front();
}

void fill_tables(GameScene& game, qs::Audio& audio, AudioManager& manager) {
    for (int value = 1; value < enum_count<headr>(); ++value) {
        std::string name(enum_name(headr(value)));
        AudioManager::HeadAudio& record = manager.___HeadAudio__.of(headr(value));
        record.Hits = load_variants(game, audio, "sounds/hit/" + name);
        record.Death = load_variants(game, audio, "sounds/death/" + name);
        record.Ambient = load_variants(game, audio, "sounds/ambient/" + name);
    }
    for (int value = 1; value < enum_count<blockr>(); ++value) {
        std::string name(enum_name(blockr(value)));
        AudioManager::BlockAudio& record = manager.___BlockAudio__.of(blockr(value));
        record.Digs = load_variants(game, audio, "sounds/dig/" + name);
        record.Pops = load_variants(game, audio, "sounds/pop/" + name);
    }
    // Flint and steel lights each fire with the first of its pops: the seamless crackle, which loops.
    Clips& fire = manager.___BlockAudio__.flintsteel.Pops;
    if (qs::AudioClip* crackle = load_one(game, audio, "sounds/fire_crackle")) fire.insert(fire.begin(), crackle);
    AudioManager::PlaceAudios& place = manager.___PlaceAudio__;
    place.Dirt = load_single(game, audio, "sounds/place/Dirt");
    place.Gravel = load_single(game, audio, "sounds/place/Gravel");
    for (auto [name, clips] : {std::pair{"Clay", &place.Clay}, {"Oak", &place.Oak}, {"Birch", &place.Birch},
                               {"Sand", &place.Sand}, {"Snow", &place.Snow}, {"Cupplestone", &place.Cupplestone},
                               {"Ice", &place.Ice}, {"Obsidian", &place.Obsidian}})
        *clips = load_variants(game, audio, std::string("sounds/place/") + name);
}

// The tools that dig blocks; flint and steel, the sword, the bow and the placing hand have sounds
// of their own.
bool digs_blocks(toolr tool) {
    return tool == toolr::pickaxe || tool == toolr::shovel || tool == toolr::axe || tool == toolr::hoe;
}

}  // namespace

qs::AudioClip* load_one(GameScene& game, qs::Audio& audio, const std::string& path) {
    if (!audio.has_clip_file(path)) return nullptr;
    auto clip = audio.load_clip(path);
    if (!clip) return nullptr;
    game.sound_clips.push_back(std::move(clip));
    return game.sound_clips.back().get();
}

void build_audio(GameScene& game) {
    qs::Scene& scene = game.scene;
    AudioManager& manager = scene.add<AudioManager>(scene.create("AudioManager"));
    // Without a backend the scene stays silent: the channels stay empty and the tables too.
    if (qs::Audio* audio = scene.services().audio) {
        for (qs::AudioSource*& channel : manager._____AudioChanels_____) {
            game.audio_sources.push_back(audio->create_source());
            channel = game.audio_sources.back().get();
        }
        fill_tables(game, *audio, manager);
        if (auto archer = scene.find_first<bow>()) {
            archer->ShootSound = load_one(game, *audio, "sounds/bow_shot");
            // Small, and asked before the block in front is, so read just after its sounds.
            if (archer->ShootSound) audio->load_soon(*archer->ShootSound);
        }
    }
    for (_ToolType* tool : scene.find_all<_ToolType>()) {
        if (tool->iTool == toolr::sword) {
            scene.add<Hit>(tool->object());
            scene.add<Kill>(tool->object());
        }
        if (!digs_blocks(tool->iTool)) continue;
        scene.add<Dig>(tool->object());
        scene.add<Pop>(tool->object());
    }
}
