// The scene's four sound channels and its clip tables per mob head, per block and per placeable
// block. Every tool action looks its clips up here and plays them through `Play`, and every clip
// played sets the mining cadence: its length divided by the modifier divider becomes the delay
// between swings.
#pragma once

#include <array>
#include <vector>

#include "core/enums.h"
#include "core/singleton.h"
#include "platform/audio/audio.h"

class AudioManager : public Singleton<AudioManager> {
public:
    using Clips = std::vector<qs::AudioClip*>;

    struct HeadAudio {
        Clips Ambient;
        Clips Hits;
        Clips Death;
    };
    struct BlockAudio {
        Clips Digs;
        Clips Pops;
    };
    struct HeadAudios {
        HeadAudio endeman, wolf, chicken, blaze, cow, creper, ghast, pigman, zombie, guardian, spider, sheep,
            skeleton, testifican, pig, giant, steve;
        HeadAudio& of(headr head);  // the record of a declared mob other than `nothing`
    };
    struct BlockAudios {
        BlockAudio stone_cobblestone, stone_coal, stone_diamond, stone_emereald, stone_gold, stone_ice, stone_iron,
            stone_lapis, stone_obsidian, stone_redstone, wood_acacia, wood_britch, wood_dark_oak, wood_jungle,
            wood_oak, wood_spruce, grass_clay, grass_dirt, grass_gravel, grass_sand, grass_snow, hoe_grass,
            flintsteel;
        BlockAudio& of(blockr block);  // the record of a declared block other than `nothing`
    };
    struct PlaceAudios {
        qs::AudioClip* Dirt = nullptr;
        qs::AudioClip* Gravel = nullptr;
        Clips Clay, Oak, Birch, Sand, Snow, Cupplestone, Ice, Obsidian;
    };

    std::array<qs::AudioSource*, 4> _____AudioChanels_____{};  // indexed by Chanel; set by the scene
    HeadAudios ___HeadAudio__;
    BlockAudios ___BlockAudio__;
    PlaceAudios ___PlaceAudio__;

    void Play(qs::AudioClip* clip, Chanel chanel, bool randomPitch, float Delay);
    void Stop(Chanel chanel);
    void RewindChanel(Chanel chanel);
    qs::AudioSource* GetChannel(Chanel chanel);
    void StopAllChanels();

    // None (a null pointer) is not the same as an empty array: see the lookups.
    const Clips* GetHitSounds(headr head);
    const Clips* GetDeathSounds(headr head);
    const Clips* GetAmbientSounds(headr head);
    const Clips* GetDigSounds(blockr block);
    const Clips* GetPopSounds(blockr block);
    qs::AudioClip* GetPlaceSound(blockr block);  // throws std::out_of_range for a value outside blockr

    // A uniform pick from the game's random source among the clips the audio backend has here (all
    // of them when it has none), asking it for the others; none for an empty array.
    qs::AudioClip* random_element(const Clips& clips);

    // Asks the audio backend for every sound a swing at that block or mob can play (digs, pops and
    // places; hits and deaths), ahead of the first swing: called whenever one comes in front.
    void prepare_sounds(blockr block);
    void prepare_sounds(headr head);

private:
    // The place sounds of a block: the array a place picks from, or its one clip, or neither.
    struct PlaceChoice {
        const Clips* pick_from = nullptr;
        qs::AudioClip* only = nullptr;
    };
    PlaceChoice place_choice(blockr block);  // throws std::out_of_range for a value outside blockr
    void prepare(const Clips* clips);

    const Clips* head_sounds(headr head, Clips HeadAudio::*sounds);
    const Clips* block_sounds(blockr block, Clips BlockAudio::*sounds);
    float divider_for_delay();

    bool divider_reported_ = false;
};
